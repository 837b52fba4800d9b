#pragma once

#include "host/database/UIDList.h"
#include "host/values/ErrorCode.h"
#include "pageitems/state/StateIDs.h"

namespace Facade {

/// Locks items in place, and tells which are locked.
class IPageItemLockFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMLOCKFACADE;

    /// Whether some item on an unlocked layer would change. False as soon as one lies in a group or a frame, which is
    /// locked as a whole; the children of a flex container are locked one by one.
    virtual bool CanLockItems(const UIDList& items) const = 0;
    virtual bool CanUnlockItems(const UIDList& items) const = 0;

    /// By a lock of its own or by its layer. An item that cannot be locked never counts.
    virtual bool IsAnyItemLocked(const UIDList& items) const = 0;
    virtual bool IsLockedByLayerOrParent(const UIDRef& item) const = 0;
    virtual bool AreItemsAllLocked(const UIDList& items) const = 0;

    /// With their descendants. Vetoed items and the contents of graphic cells are left out.
    virtual ErrorCode LockItems(const UIDList& items) const = 0;
    virtual ErrorCode UnlockItems(const UIDList& items) const = 0;

    // These four pass over the items of locked layers. A document includes its master spreads.
    virtual bool HasLockedItemsOnSpread(const UIDRef& spread) const = 0;
    virtual bool HasLockedItems(const IVoUnknown* document) const = 0;
    virtual void UnlockAllOnSpread(const UIDRef& spread) const = 0;
    virtual void UnlockAllInDocument(const IVoUnknown* document) const = 0;
};

}  // namespace Facade
