#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// On a layout selection: groups and ungroups its items, inside flex containers too. Each action is one undo step.
///
/// While path points are being selected, a group whose members are all selected counts as one item, and the members of
/// a partly selected group do not count.
class IGroupItemSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGROUPITEMSUITE;

    /// Two or more items, the first on an unlocked layer: all children of one flex container, or else all shown,
    /// directly on a layer, and no guides.
    virtual bool CanGroup() const = 0;

    /// Whether some item is a group that is not the content of a frame, and none lives in text.
    virtual bool CanUngroup() const = 0;

    virtual bool HasMixedLockState() const = 0;

    /// Whether both conditions of the selection's `IMasterOverrideState` hold.
    virtual bool IsGroupingEnabled() const = 0;

    /// Selects the new group.
    virtual ErrorCode GroupItems() = 0;

    /// The former members join the selection, those of each group from front to back.
    virtual ErrorCode UngroupItems() = 0;

    // These four group items that disagree, and take them just as they are selected.

    /// Unlocks the items first, or locks the group afterwards.
    virtual ErrorCode GroupAfterUnlock() = 0;
    virtual ErrorCode GroupKeepingLock() = 0;

    /// Forbids master overrides of the items first, or allows those of the group afterwards.
    virtual ErrorCode GroupAfterHostCommandOff() = 0;
    virtual ErrorCode GroupAfterHostCommandOn() = 0;
};
