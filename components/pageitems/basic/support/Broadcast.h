#pragma once

#include "host/commands/ICommand.h"
#include "host/notify/ISubject.h"

// What a command's `DoNotify` is made of. Every broadcast goes out on the document, with the command as the changer:
//
//     void DoNotify() override { Broadcast(*this, IID_IPAGEITEMNAME, ChangedItemsWith<IPageItemName>(Items())); }

/// Tells the document of the command's items.
void Broadcast(ICommand& command, ClassID change, VoIID protocol, LazyData details = nullptr);

/// The same, with the command's own class as the change.
void Broadcast(ICommand& command, VoIID protocol, LazyData details = nullptr);

/// For a command whose item list does not name the document.
void BroadcastIn(IDataBase* database, ICommand& command, ClassID change, VoIID protocol, LazyData details = nullptr);

/// Tells the document of `origin`, naming it as the place of the change. Nothing when it is dead or no subject.
void BroadcastFrom(const UIDRef& origin, ICommand& command, ClassID change, VoIID protocol);

/// Details that list the items as changed, first to last.
std::unique_ptr<ListLazyNotificationData<UID>> ChangedItems(const UIDList& items);

/// Details that list the items that carry `I`, last to first: the order in which commands change them.
template <class I>
LazyData ChangedItemsWith(const UIDList& items) {
    UIDList carriers = items.Where([](const UIDRef& item) { return Has<I>(item); });
    std::ranges::reverse(carriers.UIDs());
    return ChangedItems(carriers);
}
