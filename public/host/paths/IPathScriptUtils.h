#pragma once

#include "host/database/UIDRef.h"
#include "host/paths/PathIDs.h"
#include "host/scripting/IScript.h"
#include "host/text/TextIDs.h"

/// On an item that text can wrap around: the outline, for scripts.
class IStandOffOutline : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTANDOFFOUTLINE;

    /// Names nothing while there is none.
    virtual UIDRef GetOutlineItem() const = 0;
};

class IPathScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHSCRIPTUTILS;

    /// An interface of what the script object stands for: of itself or, for a proxy, of its owner. Nil without one.
    virtual InterfacePtr<IVoUnknown> Resolve(const IScript* object, VoIID iid, const RequestContext& context) const = 0;
};
