#pragma once

#include "host/drawing/DrawingIDs.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/IVoUnknown.h"

/// On a view that appears in a window.
class IControlView : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICONTROLVIEW;

    /// Has an area of the pasteboard drawn again.
    virtual void Invalidate(const VoRect& area) = 0;
};
