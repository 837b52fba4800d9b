#pragma once

#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/ILiveShapeUtils.h"

/// The stand-in has no live shapes: it only keeps what it is told.
class LiveShapeRecorder final : public CVoUnknown<ILiveShapeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// A session must be running.
    static LiveShapeRecorder& Current() { return static_cast<LiveShapeRecorder&>(*Utils<ILiveShapeUtils>()); }

    void RotatedItemWillResize(const UIDRef& item) override { rotatedItems.push_back(item); }

    std::vector<UIDRef> rotatedItems;
};
