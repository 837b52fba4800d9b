#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On an item with alternative contents. Its first child is the content of the active state.
class IMultiStateObject : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMULTISTATEOBJECT;

    virtual int32_t GetStateCount() const = 0;
    virtual int32_t GetActiveState() const = 0;

    /// Broadcasts nothing, so a caller may look at a state and switch back.
    virtual void SetActiveState(int32_t state) = 0;
};

struct UIDRef;

/// Only in a host that has items with states.
class IMultiStateUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMULTISTATEUTILS;

    /// Makes the state the active one, and tells everybody.
    virtual void ShowState(const UIDRef& container, int32_t state) const = 0;
};
