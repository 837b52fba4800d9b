#pragma once

#include "host/notify/LazyNotificationData.h"
#include "host/notify/NotifyIDs.h"
#include "host/objectmodel/IVoUnknown.h"

class ICommand;
class ISubject;

/// One broadcast. Change numbers are reused, so one means something only together with its protocol.
struct Notification {
    ClassID change;
    VoIID protocol;
    ICommand* changedBy = nullptr;
    ISubject* origin = nullptr;  ///< Where the change happened. Left nil, the subject that broadcasts it.
};

class IObserver {
public:
    /// `details` may be nil, and lives only for the call.
    virtual void Update(const Notification& notification, const LazyNotificationData* details) = 0;

protected:
    ~IObserver() = default;
};

/// Tells observers of changes to its boss, in the order in which they were attached.
class ISubject : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISUBJECT;

    /// For one protocol, or for all with `IID_IVOUNKNOWN`. The observer detaches itself before it dies.
    virtual void AttachObserver(IObserver& observer, VoIID protocol) = 0;
    virtual void DetachObserver(IObserver& observer) = 0;

    /// A change that is no part of the model.
    virtual void Change(const Notification& notification) = 0;
    virtual void ModelChange(const Notification& notification, LazyData details = nullptr) = 0;

    /// A muted subject still tells its own observers, but passes nothing on to other subjects.
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
};
