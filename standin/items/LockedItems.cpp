/*
 * Tests and filters lists of items by their position lock; the filters shorten the caller's own
 * list.
 */
#include "host/items/LockedItems.h"

#include "pageitems/state/Locks.h"

bool HaveLockedItems(const UIDList& items) { return std::ranges::any_of(items, IsPositionLocked); }

bool AreItemsAllLocked(const UIDList& items) {
    // all_of is true for an empty list, hence the separate test.
    return !items.IsEmpty() && std::ranges::all_of(items, IsPositionLocked);
}

void FilterLockedItems(UIDList& items) { items.RemoveIf(IsPositionLocked); }

void FilterUnlockedItems(UIDList& items) { items.RemoveIf(std::not_fn(IsPositionLocked)); }
