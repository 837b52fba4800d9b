/*
 * Keeps a list of observers with the protocol each listens to, and passes notices on in the order
 * of attachment. Both kinds of notice end in Tell, which allows for observers that attach or
 * detach while they are being told.
 */
#include "host/notify/CSubject.h"

#include <algorithm>

#include "objectmodel/HostImplementation.h"

void CSubject::AttachObserver(IObserver& observer, VoIID protocol) {
    const Attachment attachment{&observer, protocol};
    // The same pair is kept once, so attaching twice does not bring a notice twice. One observer
    // may still attach under several protocols, and detaching removes them all.
    if (std::ranges::find(attachments_, attachment) == attachments_.end()) attachments_.push_back(attachment);
}

void CSubject::DetachObserver(IObserver& observer) {
    std::erase_if(attachments_, [&](const Attachment& attachment) { return attachment.observer == &observer; });
}

void CSubject::Change(const Notification& notification) { Tell(notification, nullptr); }

void CSubject::ModelChange(const Notification& notification, LazyData details) { Tell(notification, details.get()); }

void CSubject::Tell(Notification notification, const LazyNotificationData* details) {
    if (!notification.origin) notification.origin = this;
    const auto listens = [&](const Attachment& attachment) {
        // An attachment under IID_IVOUNKNOWN hears every protocol.
        return attachment.protocol == notification.protocol || attachment.protocol == IID_IVOUNKNOWN;
    };
    const auto first = std::ranges::find_if(attachments_, listens);
    if (first == attachments_.end()) return;
    // Most notices reach one observer at most, which needs no copy of the list to be told.
    if (std::none_of(std::next(first), attachments_.end(), listens)) {
        first->observer->Update(notification, details);
        return;
    }
    // Update may change attachments_, so the loop walks a copy. Observers attached meanwhile wait
    // for the next notice.
    for (const Attachment& attachment : std::vector(first, attachments_.end())) {
        if (!listens(attachment)) continue;
        // One detached by an earlier observer is skipped, as it may be gone by now.
        const bool isStillAttached = std::ranges::find(attachments_, attachment) != attachments_.end();
        if (isStillAttached) attachment.observer->Update(notification, details);
    }
}

DEFINE_HOST_IMPLEMENTATION(CSubject);
