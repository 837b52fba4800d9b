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
