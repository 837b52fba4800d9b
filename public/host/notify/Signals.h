#pragma once

#include "host/notify/NotifyIDs.h"
#include "host/objectmodel/CVoUnknown.h"

/// Sends one signal. Its boss carries the signal's data.
class ISignalMgr : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISIGNALMGR;

    /// Calls the responders that provide `service`, in order, until one leaves the global error code set; returns that
    /// code. A failure from before the call does not count, and stays set.
    virtual ErrorCode Signal(ServiceID service) = 0;

    /// The service that is being signalled.
    virtual ServiceID GetServiceID() const = 0;

    /// What the responder of that provider class left as the error code when it answered this signal; `kSuccess` for
    /// one that has not answered (yet).
    virtual ErrorCode GetResponderResult(ClassID responder) const = 0;
};

/// On a service provider's boss: answers the signals of its services.
class IResponder : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IRESPONDER;

    virtual void Respond(ISignalMgr* signal) = 0;
};

using CResponder = CVoUnknown<IResponder>;
