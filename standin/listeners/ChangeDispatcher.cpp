/*
 * Tells listeners about changes to items twice: at once, before the change, and later in one
 * summary. WillChange finds the listeners for the item, its descendants and its ancestors, and
 * Tell opens a record for each pair of item and listener. Settle closes the records and calls
 * HandleChange, noting which listener worked on which database. FinishBatch or BatchDiscarded then
 * ends that work. Handlers may cause further changes at nearly every point, so the loops here work
 * with indexes, copies and the mark held_, below which Settle touches nothing.
 */
#include "listeners/ChangeDispatcher.h"

#include <algorithm>
#include <bit>

#include "host/geometry/GeometryIDs.h"
#include "host/items/IHierarchy.h"
#include "host/values/ScopedValue.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

ChangeDispatcher* ChangeDispatcher::current_ = nullptr;

// The newest dispatcher becomes the current one, which Notify relies on.
ChangeDispatcher::ChangeDispatcher(IVoUnknown* boss) : CVoUnknown(boss) { current_ = this; }
ChangeDispatcher::~ChangeDispatcher() {
    // A boss may outlive the session, and must not lead to what is gone. Nothing is released before all are cut.
    for (OpenModelChange& change : open_) {
        if (change.item) BossAccess::OpenChanges(*change.item) = nullptr;
    }
    current_ = nullptr;
}

ListenerTable& ChangeDispatcher::Listeners() {
    if (!listeners_) listeners_.emplace();
    return *listeners_;
}

void ChangeDispatcher::WillChange(VoControllingUnknown& object, VoIID iid) {
    // The hierarchy tells of its changes itself, through `HierarchyChange`.
    if (iid == IID_IHIERARCHY) return;
    // The geometry of a spline or a graphic stores nothing itself.
    if (iid == IID_IPATHGEOMETRY || iid == IID_IGRAPHICBOUNDS) WillChange(object, IID_IGEOMETRY);
    Announce(object, {&iid, 1}, ChangeOrigin::kTarget, object.GetUID());

    // Asking the table first spares the walk through the hierarchy when nobody listens there.
    const bool goesDown = Listeners().Watching(iid, ChangeOrigin::kAncestor);
    const bool goesUp = Listeners().Watching(iid, ChangeOrigin::kDescendent);
    if (!goesDown && !goesUp) return;
    if (const auto hierarchy = Query<IHierarchy>(&object)) {
        if (goesDown) AnnounceBelow(*hierarchy, {&iid, 1});
        // The origin is named from the listener's side: an ancestor hears of a change in its
        // descendant. The item itself was told above, so this starts at its parent.
        if (goesUp) AnnounceFrom(hierarchy->QueryParent(), iid, object.GetUID());
    }
}

void ChangeDispatcher::Announce(const IVoUnknown& item, std::span<const VoIID> iids, ChangeOrigin origin,
                                UID original) {
    for (const VoIID iid : iids) {
        ListenerTable::Set listeners = Listeners().Watching(iid, origin);
        if (listeners) listeners &= Listeners().WatchingClassOf(item);
        // The set is a mask with one bit per listener, and this step clears the lowest. For 1010
        // in binary it tells listener 1, leaves 1000, tells listener 3 and ends.
        for (; listeners; listeners &= listeners - 1) {
            Tell(item.GetBoss(), std::countr_zero(listeners), {iid, origin, original});
        }
    }
}

void ChangeDispatcher::AnnounceBelow(const IHierarchy& item, std::span<const VoIID> iids) {
    if (item.GetChildCount() == 0 || !Listeners().Watching(iids, ChangeOrigin::kAncestor)) return;
    for (const UIDRef descendant : item.GetDescendents(IID_IHIERARCHY, false)) {
        // A handler may have deleted a descendant since the list was made, so each is looked up
        // anew.
        if (const auto alive = Query<IHierarchy>(descendant)) {
            Announce(*alive, iids, ChangeOrigin::kAncestor, GetUID(&item));
        }
    }
}

void ChangeDispatcher::AnnounceFrom(const IHierarchy* ancestor, VoIID iid, UID original) {
    if (!Listeners().Watching(iid, ChangeOrigin::kDescendent)) return;
    for (auto level = Query<IHierarchy>(ancestor); level; level = level->QueryParent()) {
        Announce(*level, {&iid, 1}, ChangeOrigin::kDescendent, original);
    }
}

void ChangeDispatcher::Tell(VoControllingUnknown& item, std::size_t listener, const ModelChange& change) {
    OpenModelChange* open = FindOrOpen(item, listener);
    // Nothing is told when the listener declines the item, or has already heard of a like change
    // in this record.
    if (!open || !open->changes.Add(change)) return;

    // A command that the handler runs must not settle what has yet to happen.
    const ScopedValue hold(held_, open_.size());
    open->data->HandlePreChange({item, {&change, 1}, MessageHelper::Moment::kBefore});
}

bool OpenModelChange::Heard::Add(const ModelChange& change) {
    const auto isAlike = [&](const ModelChange& told) {
        // The original is not compared, so a second descendant with the same kind of change adds
        // nothing.
        return told.iid == change.iid && told.origin == change.origin;
    };
    if (std::ranges::any_of(All(), isAlike)) return false;
    if (count_ < few_.size()) {
        few_[count_++] = change;
        return true;
    }
    // On the first overflow the early entries are copied too, so that more_ holds the whole list
    // in one run.
    if (more_.empty()) more_.assign(few_.begin(), few_.end());
    more_.push_back(change);
    return true;
}

OpenModelChange* ChangeDispatcher::FindOrOpen(VoControllingUnknown& item, std::size_t listener) {
    OpenModelChange*& first = BossAccess::OpenChanges(item);
    for (OpenModelChange* open = first; open; open = open->nextOfItem) {
        if (open->listener == listener) return open;
    }
    auto data = Listeners()[listener].CreatePrivateData(&item);
    if (!data) return nullptr;
    // Items point straight at these records, so open_ must keep its elements in place while it
    // grows. The new record takes the old head as its next and becomes the head.
    open_.push_back({InterfacePtr(&item), listener, std::move(data), {}, first});
    return first = &open_.back();
}

OpenModelChange ChangeDispatcher::Close(OpenModelChange& change) {
    if (change.item) {
        OpenModelChange** link = &BossAccess::OpenChanges(*change.item);
        while (*link != &change) link = &(*link)->nextOfItem;
        *link = change.nextOfItem;
    }
    // The emptied record stays in open_, which keeps the indexes of a running Settle valid. Its
    // item is then null, so closing it again unlinks nothing.
    return std::exchange(change, {});
}

void ChangeDispatcher::Settle() {
    const std::size_t first = held_;
    if (first == open_.size()) return;
    // Runs on every way out, an exception included, and removes this call's records, handled or
    // not.
    const ScopeExit end([&] {
        held_ = first;
        for (; open_.size() > first; open_.pop_back()) Close(open_.back());
    });
    // The handlers of page items mostly ask where the item lies in the hierarchy.
    constexpr VoIID kUsed[] = {IID_IHIERARCHY};
    for (std::size_t index = first; index < open_.size(); ++index) {
        // With three records open, held_ becomes 3, so a Settle inside the handler starts at index
        // 3 and shrinks the list back to 3. Whatever it leaves open is reached by this loop, which
        // rereads the size.
        PrefetchAhead(index, open_.size(), kUsed, [&](std::size_t at) { return open_[at].item.get(); });
        // A handler's command settles only its own changes, or the recursion would be as deep as the list is long.
        held_ = open_.size();
        // Closed before the handler runs, so that a new change to the same item opens a fresh
        // record.
        const OpenModelChange change = Close(open_[index]);
        // An item that no longer exists gets no summary, and adds no batch.
        if (!GetUIDRef(change.item).Exists()) continue;
        const Unfinished batch{&Listeners().OwnerOf(change.listener), change.item->GetDataBase()};
        if (std::ranges::find(unfinished_, batch) == unfinished_.end()) unfinished_.push_back(batch);
        change.data->HandleChange({*change.item, change.changes.All(), MessageHelper::Moment::kAfter});
    }
}

void ChangeDispatcher::FinishBatch() {
    // What the listeners change now makes a further batch.
    for (std::size_t left = unfinished_.size(); left > 0 && !unfinished_.empty(); --left) {
        const auto [listener, database] = unfinished_.front();
        // Copied out and erased before the call, which may itself alter the list.
        unfinished_.erase(unfinished_.begin());
        listener->FinishChanges(database);
    }
}

void ChangeDispatcher::BatchDiscarded() {
    // The list is emptied first, so whatever a listener adds meanwhile does not disturb the loop.
    for (const auto& [listener, database] : std::exchange(unfinished_, {})) {
        listener->DiscardChanges(database);
    }
}

void ChangeDispatcher::WillClose(IDataBase& database) {
    for (OpenModelChange& change : open_) {
        // Records are closed and not erased, as Settle may be going through them.
        if (GetDataBase(change.item) == &database) Close(change);
    }
    std::erase_if(unfinished_, [&](const Unfinished& batch) {
        if (batch.database == &database) batch.listener->DiscardChanges(&database);
        return batch.database == &database;
    });
}

void MessageHelper::Notify(VoIID change) const { ChangeDispatcher::Current().WillChange(target_.GetBoss(), change); }

DEFINE_HOST_IMPLEMENTATION(ChangeDispatcher);
