/*
 * Feeds the paths of a frame into a graphics port, either as part of the port's current path or at
 * once as a clip. The path geometry replays its outline to a small receiver, which passes each
 * segment on with its coordinates unchanged. ClipToOutline is AddOutline between a fresh path and
 * the clip.
 */
#include "host/drawing/IContentDrawing.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/geometry/IOutlineReceiver.h"
#include "host/geometry/IPathGeometry.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PortReceiver final : public IOutlineReceiver {
public:
    explicit PortReceiver(IGraphicsPort& port) : port_(port) {}

    void Begin() override {}
    void End() override {}
    void MoveTo(VoPoint point) override { port_.MoveTo(point); }
    void LineTo(VoPoint end) override { port_.LineTo(end); }
    void CurveTo(VoPoint control1, VoPoint control2, VoPoint end) override { port_.CurveTo(control1, control2, end); }
    void ClosePath() override { port_.ClosePath(); }

private:
    IGraphicsPort& port_;
};

/// The outline of a frame that is its paths.
class PathOutline final : public CVoUnknown<IContentDrawing> {
public:
    using CVoUnknown::CVoUnknown;

    void ClipToOutline(IGraphicsPort& port) const override {
        // Segments still pending on the port would otherwise become part of the clip.
        port.NewPath();
        AddOutline(port);
        port.Clip();
    }

    void AddOutline(IGraphicsPort& port) const override {
        PortReceiver receiver(port);
        // Without path geometry nothing is added, and ClipToOutline then clips to an empty path.
        if (const auto* paths = Sibling<IPathGeometry>()) paths->GetBoundsOutlineInfo(&receiver);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PathOutline);
