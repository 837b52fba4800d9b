#include "pageitems/basic/support/Broadcast.h"

#include "host/objectmodel/Utils.h"
#include "pageitems/queries/IPageItemUtils.h"

void Broadcast(ICommand& command, ClassID change, VoIID protocol, LazyData details) {
    BroadcastIn(command.GetItemList().GetDataBase(), command, change, protocol, std::move(details));
}

void Broadcast(ICommand& command, VoIID protocol, LazyData details) {
    Broadcast(command, GetClass(&command), protocol, std::move(details));
}

void BroadcastIn(IDataBase* database, ICommand& command, ClassID change, VoIID protocol, LazyData details) {
    Utils<IPageItemUtils>()->NotifyDocumentModelChange(database, {change, protocol, &command}, std::move(details));
}

void BroadcastFrom(const UIDRef& origin, ICommand& command, ClassID change, VoIID protocol) {
    if (const auto subject = Query<ISubject>(origin)) {
        Utils<IPageItemUtils>()->NotifyDocumentModelChange(origin.database, {change, protocol, &command, subject});
    }
}

std::unique_ptr<ListLazyNotificationData<UID>> ChangedItems(const UIDList& items) {
    auto details = std::make_unique<ListLazyNotificationData<UID>>();
    for (const UID uid : items.UIDs()) details->ItemChanged(uid);
    return details;
}
