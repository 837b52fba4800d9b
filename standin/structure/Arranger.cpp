#include "host/items/Arranger.h"

#include <algorithm>
#include <unordered_map>

#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"

namespace {

/// The rank of an item's root, then the child index at each level on the way down to it.
using StackingKey = std::vector<int64_t>;

StackingKey KeyOf(const UIDRef& item, const std::unordered_map<UID, int64_t>& spreadRanks) {
    auto node = Query<IHierarchy>(item);
    if (!node) return {INT64_MAX};

    StackingKey key;
    for (auto parent = node->QueryParent(); parent; node = parent, parent = node->QueryParent()) {
        key.insert(key.begin(), parent->GetChildIndex(node));
    }
    const auto rank = spreadRanks.find(GetUID(node));
    key.insert(key.begin(), rank != spreadRanks.end() ? rank->second : std::ssize(spreadRanks) + GetUID(node).Get());
    return key;
}

/// Adds the item when its neighbour at `step` is in the run already, or when it has no such neighbour.
void ExtendRun(std::unordered_set<UID>& run, const IHierarchy& item, int32_t step) {
    const auto parent = item.QueryParent();
    const UID neighbour = parent ? parent->GetChildUID(parent->GetChildIndex(&item) + step) : kInvalidUID;
    if (!neighbour || run.contains(neighbour)) run.insert(GetUID(&item));
}

}  // namespace

Arranger::Arranger(UIDList items) : items_(std::move(items)) {
    SortItemsBackToFront(items_);
    const auto nodes = ItemsWith<IHierarchy>(items_);
    for (const auto& node : nodes) ExtendRun(atBack_, *node, -1);
    for (const auto& node : nodes | std::views::reverse) ExtendRun(inFront_, *node, 1);
}

void Arranger::SortItemsBackToFront(UIDList& items) {
    if (items.Length() < 2) return;
    std::unordered_map<UID, int64_t> spreadRanks;
    for (const UIDRef spread : GetAllSpreads(items.GetDataBase())) spreadRanks.emplace(spread.uid, spreadRanks.size());

    using Keyed = std::pair<StackingKey, UID>;
    std::vector<Keyed> keyed;
    keyed.reserve(items.Length());
    for (const UIDRef item : items) keyed.emplace_back(KeyOf(item, spreadRanks), item.uid);
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    std::ranges::copy(keyed | std::views::values, items.UIDs().begin());
}
