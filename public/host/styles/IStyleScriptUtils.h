#pragma once

#include "host/scripting/IScript.h"
#include "host/styles/IStyleGroupManager.h"

class IStyleScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLESCRIPTUTILS;

    /// The manager of the styles of `styleClass`, on the workspace that `object` belongs to. Nil when there is none.
    virtual InterfacePtr<IStyleGroupManager> QueryStyleGroupManager(const IScript* object,
                                                                    const RequestContext& context,
                                                                    ScriptID styleClass) const = 0;

    /// `base` with the first number from 1 up that makes it a name no child of `parent` has.
    virtual VoString MakeUniqueNameInGroup(const IStyleGroupHierarchy* parent, const VoString& base) const = 0;
};
