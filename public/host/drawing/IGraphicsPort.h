#pragma once

#include <span>

#include "host/attributes/RGBColor.h"
#include "host/attributes/Stroke.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/VoMatrix.h"
#include "host/objectmodel/IVoUnknown.h"

/// Where drawing goes. It builds one path at a time, which filling, stroking and clipping use up. Points and lengths
/// are in the coordinates that the transform of the same boss's `IViewPort` maps to the device.
class IGraphicsPort : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICSPORT;

    /// The state is the path, the clip, the transform and all the settings below. Use `SavedPortState`.
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;

    /// `matrix` applies before the transform so far.
    virtual void Concatenate(const VoMatrix& matrix) = 0;

    virtual void NewPath() = 0;
    virtual void MoveTo(VoPoint point) = 0;
    virtual void LineTo(VoPoint point) = 0;
    virtual void CurveTo(VoPoint control1, VoPoint control2, VoPoint end) = 0;
    virtual void ClosePath() = 0;

    void AddRectangle(const VoRect& rectangle) {
        MoveTo(rectangle.LeftTop());
        LineTo(rectangle.RightTop());
        LineTo(rectangle.RightBottom());
        LineTo(rectangle.LeftBottom());
        ClosePath();
    }

    virtual void SetRGBColor(const RGBColor& color) = 0;

    /// 0 is the thinnest line that the device draws.
    virtual void SetLineWidth(VoReal width) = 0;
    /// Dash, gap, dash...; none for a solid line.
    virtual void SetDash(std::span<const float> lengths, float phase = 0) = 0;
    virtual void SetLineCap(LineCap cap) = 0;
    virtual void SetLineJoin(LineJoin join) = 0;
    virtual void SetMiterLimit(VoReal limit) = 0;

    /// The inside of a path is where its winding number is not zero.
    virtual void Fill() = 0;
    virtual void Stroke() = 0;
    /// Narrows the clip to the inside of the path, or to its outside.
    virtual void Clip() = 0;
    virtual void ClipOut() = 0;

    /// Paints a PNG or JPEG picture stretched over the rectangle, under the clip. The path is left as it was.
    virtual void DrawPicture(std::span<const uint8_t> encoded, const VoRect& bounds) = 0;

    /// Whether whoever draws marks the overset text of this frame in a way of its own.
    virtual bool SuppressesMarkerOf(UID textFrame) const = 0;
};

/// Puts the port's state back when the scope ends.
class [[nodiscard]] SavedPortState {
public:
    explicit SavedPortState(IGraphicsPort& port) : port_(port) { port_.SaveState(); }
    SavedPortState(const SavedPortState&) = delete;
    ~SavedPortState() { port_.RestoreState(); }

private:
    IGraphicsPort& port_;
};
