/*
 * Keeps which points and segments of which items are selected, in the order in which they were
 * added. Items and their components take ranks from one rising counter, and the lists handed out
 * are sorted by these ranks, whatever the order of the maps. Adding and clearing refuse an item of
 * a foreign database, and lookups treat it as not selected. Storing and comparing go through the
 * sorted lists, so the ranks themselves are never written.
 */
#include "host/paths/PathSelectionList.h"

#include <algorithm>

#include "host/values/IVoStream.h"

namespace {

/// The keys of a map, ordered by the rank that `rankOf` finds in their values.
template <class Map, class RankOf>
std::vector<typename Map::key_type> KeysByRank(const Map& map, RankOf rankOf) {
    // Sorts pointers, so that the values, which may hold a whole map of components, are not
    // copied. They stay valid because the map does not change meanwhile.
    std::vector<const typename Map::value_type*> entries;
    for (const auto& entry : map) entries.push_back(&entry);
    std::ranges::sort(entries, {}, [&](const auto* entry) { return std::invoke(rankOf, entry->second); });

    std::vector<typename Map::key_type> keys;
    for (const auto* entry : entries) keys.push_back(entry->first);
    return keys;
}

void XferSelectors(IVoStream& stream, std::vector<PointSelector>& selectors) {
    // An entry takes 16 bytes, four fields of 32 bits; their order here is the stored layout.
    stream.XferList(selectors, 4 * sizeof(int32_t), [&](PointSelector& selector) {
        stream.XferInt32(selector.pathIndex);
        stream.XferInt32(selector.pointIndex);
        stream.XferAs<int32_t>(selector.kind);
        stream.XferInt32(selector.hostData);
    });
}

}  // namespace

std::size_t PathSelectionList::SelectorHash::operator()(const PointSelector& selector) const noexcept {
    const auto path = static_cast<std::size_t>(selector.pathIndex);
    const auto point = static_cast<std::size_t>(selector.pointIndex);
    // The path fills the upper half, point and kind the lower: for path 1 and point 3, a segment
    // gives 2^32 + 7 and a point 2^32 + 6. `hostData` stays out, so selectors that differ only
    // there share a hash.
    return (path << 32) + 2 * point + (selector.kind == PointSelector::Kind::kSegment);
}

const PathSelectionList::Item* PathSelectionList::Find(const UIDRef& item) const {
    // The key is the UID alone, so without the test for foreign items the same number in another
    // database would match.
    const auto found = items_.find(item.uid);
    return IsForeign(item) || found == items_.end() ? nullptr : &found->second;
}

UIDList PathSelectionList::GetItemList() const { return UIDList(database_, KeysByRank(items_, &Item::rank)); }

std::vector<PointSelector> PathSelectionList::GetComponentList(const UIDRef& item) const {
    const Item* found = Find(item);
    return found ? KeysByRank(found->components, std::identity()) : std::vector<PointSelector>();
}

int32_t PathSelectionList::CountComponents(const UIDRef& item) const {
    const Item* found = Find(item);
    return found ? static_cast<int32_t>(found->components.size()) : 0;
}

bool PathSelectionList::IsSelected(const UIDRef& item, const PointSelector& component) const {
    const Item* found = Find(item);
    return found && found->components.contains(component);
}

ErrorCode PathSelectionList::Add(const UIDRef& item, const PointSelector& component) {
    if (IsForeign(item)) return kFailure;
    database_ = item.database;
    const auto [entry, isNew] = items_.try_emplace(item.uid);
    // A new item shares the number of its first component. Adding a component again keeps its old
    // rank, though the counter still moves on: ranks have to rise, not to be consecutive.
    if (isNew) entry->second.rank = nextRank_;
    entry->second.components.try_emplace(component, nextRank_++);
    return kSuccess;
}

ErrorCode PathSelectionList::Add(const UIDRef& item, const std::vector<PointSelector>& components) {
    // Tested here as well, so that a foreign item is refused even when there are no components to
    // add.
    if (IsForeign(item)) return kFailure;
    for (const PointSelector& component : components) Add(item, component);
    return kSuccess;
}

ErrorCode PathSelectionList::Clear(const UIDRef& item, const PointSelector& component) {
    if (IsForeign(item)) return kFailure;
    if (const auto found = items_.find(item.uid); found != items_.end()) {
        found->second.components.erase(component);
        // An entry without components would still be listed as a selected item.
        if (found->second.components.empty()) items_.erase(found);
    }
    return kSuccess;
}

ErrorCode PathSelectionList::Clear(const UIDRef& item) {
    if (IsForeign(item)) return kFailure;
    items_.erase(item.uid);
    return kSuccess;
}

void PathSelectionList::ReadWrite(IVoStream& stream, IDataBase* database) {
    // Starting empty gives items and components fresh ranks in the order of the stream, which is
    // the order of selection at the time of writing.
    if (stream.IsReading()) *this = PathSelectionList(database);
    UIDList items = GetItemList();
    items.ReadWriteXferReference(stream);
    for (const UIDRef item : items) {
        std::vector<PointSelector> components = GetComponentList(item);
        XferSelectors(stream, components);
        if (stream.IsReading()) Add(item, components);
    }
}

bool PathSelectionList::operator==(const PathSelectionList& other) const {
    // Gaps between ranks make no difference, but the order does: A then B is not equal to B then
    // A.
    const UIDList items = GetItemList();
    return items == other.GetItemList() && std::ranges::all_of(items, [&](const UIDRef& item) {
               return GetComponentList(item) == other.GetComponentList(item);
           });
}
