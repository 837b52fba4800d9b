#pragma once

#include "host/database/UIDRef.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoReal.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// Aligns and distributes the selected items. A `type` is the number of an `AlignType` or a `DistributeType`, and
/// `evenly` is as for `NewDistributeCommand`.
class IAlignAndDistributeSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IALIGNANDDISTRIBUTESUITE;

    /// Whether there are enough items for the type, and one of them is unlocked. An unknown type is reported.
    virtual bool CanAlign(int32_t type) const = 0;
    virtual bool CanDistribute(int32_t type, VoReal spacing, bool evenly) const = 0;

    virtual bool HasMultipleItems() const = 0;
    virtual bool HasKeyObject() const = 0;
    virtual bool HasKeyObjectOrMultipleItems() const = 0;
    virtual bool IsKeyObjectSelected() const = 0;

    virtual ErrorCode AlignItems(int32_t type) = 0;
    virtual ErrorCode DistributeItems(int32_t type, VoReal spacing, bool evenly) = 0;

    /// An empty `key` stands for the first selected item. The session aligns to the key object from then on, even when
    /// there is none.
    virtual ErrorCode SetKeyObject(const UIDRef& key) = 0;
    /// Leaves what the session aligns to as it is.
    virtual ErrorCode ClearKeyObject() = 0;
    virtual ErrorCode ToggleKeyObject(const UIDRef& item) = 0;
};
