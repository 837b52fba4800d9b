#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"

class PrivateScriptUtils final : public CVoUnknown<IPrivateScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    static PrivateScriptUtils& Get() { return static_cast<PrivateScriptUtils&>(*Utils<IPrivateScriptUtils>()); }

    bool AreEventsWanted() const override { return eventsWanted; }
    RequestContext GetEngineContext() const override { return {}; }

    bool eventsWanted = false;
};
