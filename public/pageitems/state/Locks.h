#pragma once

#include "pageitems/queries/AnyItem.h"
#include "pageitems/state/IItemLockData.h"
#include "pageitems/state/ILockPosition.h"

/// Whether an item may not be moved. One that cannot be locked may.
inline bool IsPositionLocked(AnyItem item) {
    const auto lock = Query<ILockPosition>(item);
    return lock && lock->IsLocked();
}

/// Whether an item or a story may not be edited. One that cannot be locked may.
inline bool IsEditLocked(AnyItem object) {
    const auto lock = Query<IItemLockData>(object);
    return lock && lock->GetFirstLockFlag(LockQuery::kResolved);
}

/// Stricter than not being locked: an item whose stored lock is no `LockType` is neither.
inline bool IsPositionUnlocked(AnyItem item) {
    const auto lock = Query<ILockPosition>(item);
    return !lock || lock->IsUnlocked();
}
