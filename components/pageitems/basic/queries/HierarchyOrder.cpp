#include "pageitems/basic/queries/HierarchyOrder.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "host/items/IHierarchy.h"

namespace {

/// The child indices that lead from a root down to an item. Comparing two gives the order of a depth-first walk.
using TreePath = std::vector<int32_t>;

TreePath PathFromRoot(InterfacePtr<IHierarchy> level) {
    TreePath path;
    while (auto parent = level->QueryParent()) {
        path.push_back(parent->GetChildIndex(level));
        level = std::move(parent);
    }
    std::ranges::reverse(path);
    return path;
}

/// Those of the items that lie below `root`, each once.
std::map<TreePath, UID> ItemsBelow(UID root, const UIDList& items) {
    std::map<TreePath, UID> below;
    for (const auto& item : ItemsWith<IHierarchy>(items)) {
        if (GetUID(item) != root && item->GetRootUID() == root) below.emplace(PathFromRoot(item), GetUID(item));
    }
    return below;
}

}  // namespace

void SortIntoHierarchyOrder(UIDList& items) {
    const auto first = Query<IHierarchy>(items.First());
    if (!first || items.Length() < 2) return;

    std::vector<UID>& uids = items.UIDs();
    std::set<std::pair<UID, std::size_t>> locations;
    for (std::size_t i = 0; i < uids.size(); ++i) locations.emplace(uids[i], i);

    // Each item is swapped into its place, which is what decides the order of those that are left over.
    std::size_t place = 0;
    const auto ordered = ItemsBelow(first->GetRootUID(), items);
    for (const UID uid : ordered | std::views::values) {
        const std::size_t location = locations.lower_bound({uid, 0})->second;
        locations.erase({uids[place], place});
        locations.emplace(uids[place], location);
        std::swap(uids[place++], uids[location]);
    }
}
