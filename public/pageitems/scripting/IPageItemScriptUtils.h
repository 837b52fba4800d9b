#pragma once

#include "host/database/UIDRef.h"
#include "host/scripting/RequestContext.h"
#include "pageitems/scripting/PageItemScriptingIDs.h"

class IHierarchy;

/// Page items as scripts see them.
class IPageItemScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMSCRIPTUTILS;

    /// None for nil. From `kRk3ScriptVersion` on, an anchored item answers for the frame that shows its anchor; with
    /// `compose` the text is first brought up to date.
    virtual UID GetItemSpreadUID(const IHierarchy* item, const RequestContext& context, bool compose) const = 0;
};
