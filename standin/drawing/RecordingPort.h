#pragma once

#include <unordered_set>

#include "drawing/Picture.h"
#include "host/drawing/GraphicsData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "objectmodel/BossTable.h"

inline constexpr ClassID kRecordingPortBoss = "RecordingPort"_class;
inline constexpr ClassID kScreenRecordingPortBoss = "ScreenRecordingPort"_class;

/// The stand-in's graphics port. It keeps what is drawn instead of making pixels.
class RecordingPort final : public CVoUnknown<IGraphicsPort> {
public:
    /// Only the port of a screen carries `IScreenPort`.
    enum class Device { kOffScreen, kScreen };

    static InterfacePtr<RecordingPort> Create(Device device = Device::kOffScreen);

    using CVoUnknown::CVoUnknown;

    /// For drawing into this port, with default options and the session's draw events.
    GraphicsData Graphics();

    /// Draws a spread, or anything on one, where it lies on the pasteboard.
    void Draw(const UIDRef& object, DrawFlags flags = DrawFlags::kNone);

    const Picture& GetPicture() const { return picture_; }
    int32_t SavedStateCount() const { return static_cast<int32_t>(saved_.size()); }

    const VoMatrix& GetTransform() const { return state_.transform; }
    void SetTransform(const VoMatrix& transform) { state_.transform = transform; }

    void SaveState() override { saved_.push_back(state_); }
    void RestoreState() override;
    void Concatenate(const VoMatrix& matrix) override { state_.transform.PreConcat(matrix); }

    void NewPath() override { state_.path = {}; }
    void MoveTo(VoPoint point) override { Add(DevicePath::Verb::kMove, {point}); }
    void LineTo(VoPoint point) override { Add(DevicePath::Verb::kLine, {point}); }
    void CurveTo(VoPoint control1, VoPoint control2, VoPoint end) override {
        Add(DevicePath::Verb::kCurve, {control1, control2, end});
    }
    void ClosePath() override { Add(DevicePath::Verb::kClose, {}); }

    void SetRGBColor(const RGBColor& color) override { state_.color = color; }
    void SetLineWidth(VoReal width) override { state_.lineWidth = width; }
    void SetDash(std::span<const float> lengths, float phase) override;
    void SetLineCap(LineCap cap) override { state_.lineCap = cap; }
    void SetLineJoin(LineJoin join) override { state_.lineJoin = join; }
    void SetMiterLimit(VoReal limit) override { state_.miterLimit = limit; }

    void Fill() override { Paint(Mark::Kind::kFill); }
    void Stroke() override { Paint(Mark::Kind::kStroke); }
    void Clip() override { Narrow(true); }
    void ClipOut() override { Narrow(false); }
    void DrawPicture(std::span<const uint8_t> encoded, const VoRect& bounds) override;

    bool SuppressesMarkerOf(UID textFrame) const override { return suppressedMarkers.contains(textFrame); }

    DrawOptions options;
    VoReal resolutionFactor = 1;
    AntiAliasing antiAliasing = AntiAliasing::kOn;
    std::unordered_set<UID> suppressedMarkers;

    /// Where each marker stood that was begun and ended through `IScreenPort`, as it was given.
    std::vector<VoPoint> markers;

private:
    struct State : PaintSettings {
        DevicePath path;
    };

    void Add(DevicePath::Verb verb, std::initializer_list<VoPoint> points);
    void Paint(Mark::Kind kind);
    void Narrow(bool keepsInside);

    State state_;
    std::vector<State> saved_;
    Picture picture_;
};
