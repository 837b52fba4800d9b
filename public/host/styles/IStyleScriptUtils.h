#pragma once

#include "host/scripting/IScript.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleNameTable.h"

class IScriptRequestData;

class IStyleScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLESCRIPTUTILS;

    /// The manager of the styles of `styleClass`, on the workspace that `object` belongs to. Nil when there is none.
    virtual InterfacePtr<IStyleGroupManager> QueryStyleGroupManager(const IScript* object,
                                                                    const RequestContext& context,
                                                                    ScriptID styleClass) const = 0;

    /// `base` with the first number from 1 up that makes it a name no child of `parent` has.
    virtual VoString MakeUniqueNameInGroup(const IStyleGroupHierarchy* parent, const VoString& base) const = 0;

    /// `base` with the first number from 1 up that makes it a name no style under `root` has.
    virtual VoString MakeUniqueStyleName(const IStyleGroupHierarchy* root, const VoString& base) const = 0;

    /// The name table of the styles of `styleClass` (`c_ObjectStyle`, or `c_CodeJngd` for named grids) on the workspace
    /// that `object` belongs to. Nil when there is none.
    virtual InterfacePtr<IStyleNameTable> QueryStyleNameTable(const IScript* object, const RequestContext& context,
                                                              ScriptID styleClass) const = 0;

    /// Gets or puts the properties of `object` as one record: a list of {property, value} pairs, answered under
    /// `answerID`. A get lists every property that the object's class serves and that reads, apart from `property`
    /// itself; with `skipFailures` false the first that fails is the answer. A put sets the pairs as one request.
    virtual ErrorCode AccessPropertiesRecord(IScriptRequestData& request, IScript* object, ScriptID property,
                                             ScriptID answerID, bool skipFailures) const = 0;
};
