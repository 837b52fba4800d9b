#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// On a layout selection: the position locks of its items, as `Facade::IPageItemLockFacade` sees them.
class IPageItemLockSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMLOCKSUITE;

    virtual bool CanLockItems() const = 0;
    virtual bool CanUnlockItems() const = 0;
    /// Stand-offs do not count.
    virtual bool HasSelectedItems() const = 0;
    virtual bool AreItemsAllLocked() const = 0;
    virtual ErrorCode LockItems() = 0;
    virtual ErrorCode UnlockItems() = 0;

    /// Narrows the selection to its locked items. False, and no change, when there is none.
    virtual bool SelectLockedItems() = 0;
};
