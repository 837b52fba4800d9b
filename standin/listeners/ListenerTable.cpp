/*
 * Turns what the sub-listeners say they watch into bit masks, so that a change finds its listeners
 * by a lookup. The constructor fills the routes by interface and origin, while the answers by
 * class are gathered later, when WatchingClassOf first meets a class. Both lookups keep their last
 * answer at hand.
 */
#include "listeners/ListenerTable.h"

#include <algorithm>
#include <limits>

#include "host/objectmodel/Services.h"

ListenerTable::ListenerTable() {
    for (const auto& owner : QueryServices<IM2MMessageListener>(kModelChangeListenerService)) {
        for (int32_t index = 0; index < owner->GetSubListenerCount(); ++index) {
            listeners_.push_back({owner, owner->GetSubListener(index)});
        }
    }
    constexpr std::size_t kMost = std::numeric_limits<Set>::digits;
    // A set has 64 bits, so index 63 takes the last one and a 65th listener is dropped; a shift by
    // 64 would be undefined.
    if (!Verify(Count() <= kMost, "Too many model-change listeners")) listeners_.resize(kMost);
    for (std::size_t index = 0; index < Count(); ++index) {
        const WatchedChanges watched = listeners_[index].part->GetWatchedChanges();
        Add(Set{1} << index, watched.own, ChangeOrigin::kTarget);
        Add(Set{1} << index, watched.ofAncestors, ChangeOrigin::kAncestor);
        Add(Set{1} << index, watched.ofDescendents, ChangeOrigin::kDescendent);
    }
    // Watching trusts this route whenever the ID matches, so it must hold a true answer before the
    // first question, even for the default ID.
    lastAsked_ = RouteOf(VoIID());
}

void ListenerTable::Add(Set listener, const std::vector<VoIID>& iids, ChangeOrigin origin) {
    for (const VoIID iid : iids) {
        auto route = std::ranges::find(routes_, iid, &Route::iid);
        if (route == routes_.end()) route = routes_.insert(route, {iid});
        route->listeners[static_cast<std::size_t>(origin)] |= listener;
    }
}

ListenerTable::Route ListenerTable::RouteOf(VoIID iid) const {
    const auto route = std::ranges::find(routes_, iid, &Route::iid);
    return route == routes_.end() ? Route{iid} : *route;
}

ListenerTable::Set ListenerTable::Watching(std::span<const VoIID> iids, ChangeOrigin origin) const {
    Set listeners = 0;
    for (const VoIID iid : iids) listeners |= Watching(iid, origin);
    return listeners;
}

ListenerTable::Set ListenerTable::WatchingClassOf(const IVoUnknown& item) {
    const ClassID itemClass = GetClass(&item);
    if (lastClass_ && lastClass_->first == itemClass) return lastClass_->second;
    // The first item met of a class answers for the whole class. If listeners 0 and 3 say yes, the
    // mask is 0b1001, which is 9.
    const auto [entry, isNew] = byClass_.try_emplace(itemClass);
    for (std::size_t index = 0; isNew && index < Count(); ++index) {
        if (listeners_[index].part->WatchesClassOf(&item)) entry->second |= Set{1} << index;
    }
    lastClass_ = &*entry;
    return entry->second;
}
