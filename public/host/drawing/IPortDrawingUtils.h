#pragma once

#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IViewPort.h"

/// The small boxes at which text enters and leaves a frame. Each operation adds to the port's path a shape that is
/// centred on `point`, and whose size is in units of the device.
class IPortDrawingUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPORTDRAWINGUTILS;

    virtual void AddBox(const IViewPort& viewPort, IGraphicsPort& port, VoPoint point, VoReal size) const = 0;
    virtual void AddOversetMark(const IViewPort& viewPort, IGraphicsPort& port, VoPoint point) const = 0;
};
