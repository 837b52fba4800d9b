#include <algorithm>

#include "host/commands/CmdUtils.h"
#include "host/document/ISpreadItemList.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemVetoUtils.h"
#include "host/items/LockedItems.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "pageitems/state/Locks.h"

namespace {

/// Nil also for an item that is in no hierarchy.
InterfacePtr<IHierarchy> LogicalParentOf(AnyItem item) {
    const auto hierarchy = Query<IHierarchy>(item);
    return hierarchy ? Utils<IHierarchyUtils>()->QueryLogicalParent(hierarchy) : nullptr;
}

bool IsOnLockedLayer(AnyItem item) {
    const auto hierarchy = Query<IHierarchy>(item);
    const auto layer = hierarchy ? Query<ISpreadLayer>(GetDataBase(item), hierarchy->GetLayerUID()) : nullptr;
    return layer && layer->IsLocked();
}

bool IsAncestorPositionLocked(const UIDRef& item) {
    for (auto ancestor = LogicalParentOf(item); ancestor; ancestor = LogicalParentOf(ancestor)) {
        if (IsPositionLocked(ancestor)) return true;
    }
    return false;
}

bool HasLockableContainer(const UIDList& items) {
    return std::ranges::any_of(items, [](const UIDRef& item) {
        const auto parent = LogicalParentOf(item);
        return Has<ILockPosition>(parent) && !Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(parent);
    });
}

bool IsLockable(const UIDRef& item) {
    return Has<ILockPosition>(item) && !IsPositionLocked(item) && !IsOnLockedLayer(item) && !IsVetoed(item) &&
           !Utils<IPageItemTypeUtils>()->IsDirectChildOfPlacedItem(item);
}

bool IsUnlockable(const UIDRef& item) { return IsPositionLocked(item) && !IsOnLockedLayer(item); }

bool CountsAsLocked(const UIDRef& item) {
    const auto lock = Query<ILockPosition>(item);
    return lock && (lock->IsStoredLockedUnlessGuide(true) || IsOnLockedLayer(item));
}

ErrorCode SetLock(const UIDList& items, LockType type) {
    UIDList allowed = items.Where(
        [](const UIDRef& item) { return !IsVetoed(item) && !Utils<IPageItemTypeUtils>()->IsInPlacedItem(item); });
    if (allowed.IsEmpty()) return kSuccess;
    return NewCommand(kSetLockPositionCmdBoss, std::move(allowed)).Set<IIntData>(static_cast<int32_t>(type)).Process();
}

UIDList LockedItemsOf(const UIDRef& spread) {
    const auto list = Query<ILockedItemList>(spread);
    return list ? list->GetItems() : UIDList();
}

class PageItemLockFacade final : public CVoUnknown<Facade::IPageItemLockFacade> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanLockItems(const UIDList& items) const override {
        return std::ranges::any_of(items, IsLockable) && !HasLockableContainer(items);
    }

    bool CanUnlockItems(const UIDList& items) const override {
        return std::ranges::any_of(items, IsUnlockable) && !HasLockableContainer(items);
    }

    bool IsAnyItemLocked(const UIDList& items) const override { return std::ranges::any_of(items, CountsAsLocked); }

    bool IsLockedByLayerOrParent(const UIDRef& item) const override {
        return IsOnLockedLayer(item) || IsAncestorPositionLocked(item);
    }

    bool AreItemsAllLocked(const UIDList& items) const override { return ::AreItemsAllLocked(items); }

    ErrorCode LockItems(const UIDList& items) const override { return SetLock(items, LockType::kLock); }
    ErrorCode UnlockItems(const UIDList& items) const override { return SetLock(items, LockType::kUnlock); }

    bool HasLockedItemsOnSpread(const UIDRef& spread) const override {
        return std::ranges::any_of(LockedItemsOf(spread),
                                   [](const UIDRef& item) { return !IsOnLockedLayer(LogicalParentOf(item)); });
    }

    bool HasLockedItems(const IVoUnknown* document) const override {
        return std::ranges::any_of(GetAllSpreads(GetDataBase(document)),
                                   [this](const UIDRef& spread) { return HasLockedItemsOnSpread(spread); });
    }

    void UnlockAllOnSpread(const UIDRef& spread) const override {
        const CmdUtils::SequenceContext sequence("kUnlockAllOnSpreadSequence");
        UIDList items = LockedItemsOf(spread);
        items.RemoveIf(IsOnLockedLayer);
        std::ranges::reverse(items.UIDs());
        UnlockItems(items);
    }

    void UnlockAllInDocument(const IVoUnknown* document) const override {
        if (!Verify(document, "theDoc != nil")) return;
        const CmdUtils::SequenceContext sequence("kUnlockAllInDocumentSequence");
        for (const UIDRef spread : GetAllSpreads(GetDataBase(document))) {
            if (HasLockedItemsOnSpread(spread)) UnlockAllOnSpread(spread);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemLockFacade, kPageItemLockFacadeImpl);
