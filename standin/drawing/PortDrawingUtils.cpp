/*
 * Adds small boxes and plus signs to a port's current path, with sizes given in device units so
 * that they look the same at different zooms; painting the path is left to the caller.
 */
#include "host/drawing/IPortDrawingUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

constexpr VoReal kOversetMarkSize = 4;

// Half of the size in the view port's coordinates, by the horizontal scale alone: a size of 4 at
// scale 2 gives 1. A scale of zero counts as 1, which avoids a division by zero.
VoReal HalfOf(VoReal deviceSize, const IViewPort& viewPort) {
    const VoReal scale = viewPort.GetTransform().GetXScale();
    return deviceSize / 2 / (IsZero(scale) ? 1 : scale);
}

class PortDrawingUtils final : public CVoUnknown<IPortDrawingUtils> {
public:
    using CVoUnknown::CVoUnknown;

    void AddBox(const IViewPort& viewPort, IGraphicsPort& port, VoPoint point, VoReal size) const override {
        const VoReal half = HalfOf(size, viewPort);
        port.AddRectangle({point.x - half, point.y - half, point.x + half, point.y + half});
    }

    /// A plus sign.
    void AddOversetMark(const IViewPort& viewPort, IGraphicsPort& port, VoPoint point) const override {
        const VoReal half = HalfOf(kOversetMarkSize, viewPort);
        for (const VoPoint arm : {VoPoint{half, 0}, VoPoint{0, half}}) {
            port.MoveTo(point - arm);
            port.LineTo(point + arm);
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PortDrawingUtils);
