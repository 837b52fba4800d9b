#include "pageitems/basic/selection/groups/CollapseToGroups.h"

#include <numeric>
#include <unordered_map>
#include <unordered_set>

#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

/// Works from the last item to the first. A new group can complete nothing but its own parent, so only it is looked at
/// again, and the time stays in proportion to the list.
class Collapser {
public:
    explicit Collapser(const UIDList& items) : slots_(items), pending_(items.Length()) {
        std::iota(pending_.begin(), pending_.end(), 0);
        for (const int32_t place : pending_) Put(items.GetRef(place), place);
    }

    UIDList Run() && {
        while (!pending_.empty()) {
            const int32_t place = pending_.back();
            pending_.pop_back();
            if (slots_[place]) Visit(place);
        }
        std::erase(slots_.UIDs(), kInvalidUID);
        return std::move(slots_);
    }

private:
    void Visit(int32_t place) {
        const UIDRef item = slots_.GetRef(place);
        const UIDRef group = GetParentRef(item);
        if (GetClass(group) != kGroupItemBoss) return;

        const UIDList members = MembersThatCover(group);
        if (members.IsEmpty()) {
            if (GetClass(item) != kGroupItemBoss) Take(item);
            return;
        }

        int32_t last = 0;
        for (const UIDRef member : members) last = std::max(last, Take(member));
        if (!places_.contains(group.uid)) Put(group, last);

        // The item is still listed if it has no path, and the walk has yet to reach any earlier place.
        pending_.push_back(place);
        if (last > place) pending_.push_back(last);
    }

    /// Empty when the group is only partly listed.
    UIDList MembersThatCover(const UIDRef& group) {
        const auto hierarchy = Query<IHierarchy>(group);

        // Paths only ever leave the list, so one look at them is enough.
        if (pathsTried_.insert(group.uid).second) {
            UIDList paths(group.database);
            Utils<IPathUtils>()->CollectPathItemsOfList(paths, hierarchy);
            const auto isListed = [&](UID path) { return places_.contains(path); };
            if (!paths.IsEmpty() && std::ranges::all_of(paths.UIDs(), isListed)) return paths;
        }
        return listedChildren_[group.uid] == hierarchy->GetChildCount() ? hierarchy->GetChildren() : UIDList();
    }

    void Put(const UIDRef& item, int32_t place) {
        slots_.UIDs()[place] = item.uid;
        places_[item.uid] = place;
        ++listedChildren_[GetParentRef(item).uid];
    }

    /// Answers the place that the item leaves empty.
    int32_t Take(const UIDRef& item) {
        const int32_t place = places_.extract(item.uid).mapped();
        slots_.UIDs()[place] = kInvalidUID;
        --listedChildren_[GetParentRef(item).uid];
        return place;
    }

    UIDList slots_;
    std::vector<int32_t> pending_;  ///< The places still to visit, the next one last.
    std::unordered_map<UID, int32_t> places_;
    std::unordered_map<UID, int32_t> listedChildren_;
    std::unordered_set<UID> pathsTried_;
};

}  // namespace

UIDList CollapseToGroups(const UIDList& items) { return Collapser(items).Run(); }
