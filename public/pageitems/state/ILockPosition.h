#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/state/StateIDs.h"

enum class LockType : int32_t { kUnlock = 0, kLock = 1 };

/// On page items: whether the user has locked the item in place.
class ILockPosition : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILOCKPOSITION;

    /// Stores even a value that is no `LockType`. The item is then neither locked nor unlocked.
    virtual void SetLockType(LockType type) = 0;

    /// The item's own lock, raised to `kLock` while the story or frame that holds it is locked against editing.
    virtual LockType GetLockType() const = 0;
    bool IsLocked() const { return GetLockType() == LockType::kLock; }
    bool IsUnlocked() const { return GetLockType() == LockType::kUnlock; }

    /// The item's own lock; always `kUnlock` in a product that offers no position locks.
    virtual LockType GetStoredLockType() const = 0;
    bool IsStoredLocked() const { return GetStoredLockType() == LockType::kLock; }

    /// False for a guide and, with `onlyIfReported`, while the host does not report locks.
    virtual bool IsStoredLockedUnlessGuide(bool onlyIfReported) const = 0;
};
