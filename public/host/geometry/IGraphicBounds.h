#pragma once

#include "host/geometry/GeometryIDs.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/IVoUnknown.h"

/// The rectangle of a placed graphic, in its inner coordinates. Resizing the graphic changes its matrix, not this.
class IGraphicBounds : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICBOUNDS;

    virtual void SetBounds(const VoRect& bounds) = 0;
    virtual VoRect GetBounds() const = 0;
};
