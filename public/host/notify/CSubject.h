/*
 * Keeps observers with the protocol each attached for, and broadcasts changes to them. Subclasses
 * may replace both broadcasts, but not attachment or muting.
 */
#pragma once

#include <vector>

#include "host/notify/ISubject.h"
#include "host/objectmodel/CVoUnknown.h"

/// The plain subject. Observers may attach and detach during a broadcast.
class CSubject : public CVoUnknown<ISubject> {
public:
    using CVoUnknown::CVoUnknown;

    void AttachObserver(IObserver& observer, VoIID protocol) final;
    void DetachObserver(IObserver& observer) final;
    void Change(const Notification& notification) override;
    void ModelChange(const Notification& notification, LazyData details = nullptr) override;
    void SetMuted(bool muted) final { muted_ = muted; }
    bool IsMuted() const final { return muted_; }

private:
    struct Attachment {
        // Borrowed, so it dangles if the observer dies while attached.
        IObserver* observer;
        VoIID protocol;
        bool operator==(const Attachment&) const = default;
    };

    void Tell(Notification notification, const LazyNotificationData* details);

    // Kept in attachment order, which is the order of telling; removal must preserve it.
    std::vector<Attachment> attachments_;
    bool muted_ = false;
};
