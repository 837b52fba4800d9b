#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/scripting/RequestContext.h"
#include "host/scripting/ScriptingIDs.h"

/// What the scripting engine offers to script providers and to those who send events.
class IPrivateScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRIVATESCRIPTUTILS;

    /// False while no script listens to any event.
    virtual bool AreEventsWanted() const = 0;

    /// For walking script objects outside any script's request.
    virtual RequestContext GetEngineContext() const = 0;
};
