#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoReal.h"
#include "pageitems/transform/TransformIDs.h"

/// Gathers four values, numbered from 0, over the items of a selection, and tells on which of them the items agree.
class ITransformAttrsOptionsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMATTRSOPTIONSDATA;

    enum class State : int32_t { kUnset = 0, kSet = 1, kMixed = 2 };

    /// The first value that was offered, or else 0.
    virtual VoReal GetValue(int32_t which) const = 0;
    /// Offers one item's value. A number that names no value is ignored, and is always `kMixed`.
    virtual void SetValue(int32_t which, VoReal value) = 0;
    virtual State GetState(int32_t which) const = 0;
};
