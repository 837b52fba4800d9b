/*
 * Shows and hides page items and tells whether they are hidden, either by their own state or by
 * that of an item above them. Showing and hiding both end in SetVisible, which drops vetoed items
 * and processes one command for the rest. The facade holds no state of its own, so each answer is
 * read from the items or the spread.
 */
#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/document/IMasterVisibilityUtils.h"
#include "host/document/ISpreadItemList.h"
#include "host/document/ISpreadUtils.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemVetoUtils.h"
#include "host/items/IVisible.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"
#include "pageitems/state/IPageItemVisibilityFacade.h"

namespace {

bool CanChange(const UIDRef& item) { return Has<IVisible>(item) && !IsVetoed(item); }

bool IsOrLiesInHiddenItem(const UIDRef& item) {
    // Starts at the item itself, so an item that is visible in its own right still counts as
    // hidden below a hidden parent.
    for (auto level = Query<IHierarchy>(item); level; level = Utils<IHierarchyUtils>()->QueryLogicalParent(level)) {
        if (IsHidden(level)) return true;
    }
    return false;
}

ErrorCode SetVisible(UIDList items, bool visible) {
    // The list is a copy of the caller's, so it can be cut down here. Of five items with two
    // vetoed, the command gets three. When none is left the result is still success, so success
    // does not prove a change.
    items.RemoveIf(IsVetoed);
    if (items.IsEmpty()) return kSuccess;
    NewCommand command(kSetVisibleDataCmdBoss, std::move(items));
    if (!Verify(command, "visibleCmd != nil")) return kFailure;
    return command.Set<IBoolData>(visible).Process();
}

class PageItemVisibilityFacade final : public CVoUnknown<Facade::IPageItemVisibilityFacade> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanChangeVisibility(const UIDRef& item) const override { return CanChange(item); }
    // One changeable item is enough, which fits SetVisible, as it skips the vetoed ones.
    bool CanChangeVisibility(const UIDList& items) const override { return std::ranges::any_of(items, CanChange); }

    bool IsVisible(const UIDRef& item) const override { return !IsHidden(item.FindBoss()); }
    bool IsHiddenInHierarchy(const UIDRef& item) const override { return IsOrLiesInHiddenItem(item); }

    bool IsAnyHiddenInHierarchy(const UIDList& items) const override {
        return std::ranges::any_of(items, IsOrLiesInHiddenItem);
    }

    bool AreAllHiddenInHierarchy(const UIDList& items) const override {
        // True for an empty list, whereas IsAnyHiddenInHierarchy is false for it.
        return std::ranges::all_of(items, IsOrLiesInHiddenItem);
    }

    bool HasHiddenItems(const UIDRef& spread) const override {
        const auto list = Query<IHiddenItemList>(spread);
        return list && !list->IsEmpty();
    }

    ErrorCode ShowItems(const UIDList& items) const override { return SetVisible(items, true); }
    ErrorCode HideItems(const UIDList& items) const override { return SetVisible(items, false); }
    ErrorCode ShowHiddenItems(const UIDRef& spread) const override { return ShowItems(GetHiddenItems(spread)); }

    UIDList GetHiddenItems(const UIDRef& spread) const override {
        const auto list = Query<IHiddenItemList>(spread);
        return list ? list->GetItems() : UIDList(spread.database);
    }

    bool IsOnShownLayer(const UIDRef& item) const override {
        const auto hierarchy = Query<IHierarchy>(item);
        if (!hierarchy) return true;
        const UIDRef spread{item.database, hierarchy->GetSpreadUID()};
        // Only a master spread can make this false; for items on other spreads the master's
        // setting is not asked for.
        return !Utils<ISpreadUtils>()->IsMaster(spread) || Utils<IMasterVisibilityUtils>()->AreItemsShown(spread);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemVisibilityFacade, kPageItemVisibilityFacadeImpl);
