#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"
#include "host/session/UsageEvent.h"

/// On the session, which may lack it: the log of what the user does.
class IUsageLogger : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IUSAGELOGGER;

    /// While this is false, callers need not put events together.
    virtual bool IsEnabled() const = 0;
    virtual void LogEvent(UsageEvent event) = 0;
};
