/*
 * Records drawing as a list of marks instead of rendering it. Segments are transformed to device
 * coordinates as they are added; painting or clipping then takes the pending path out of the state
 * and stores it, a mark together with the settings of that moment. The view port and the screen
 * port are siblings that read and write the recording port itself, so they hold no second copy of
 * its transform or markers.
 */
#include "drawing/RecordingPort.h"

#include <utility>

#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/objectmodel/ISession.h"
#include "objectmodel/HostImplementation.h"

// Starts from the first point so that the origin isn't drawn into the box. Control points count,
// so the box can be larger than the curve.
VoRect DevicePath::ControlBounds() const {
    if (points.empty()) return kEmptyRect;
    VoRect bounds = VoRect::Spanning(points.front(), points.front());
    for (const VoPoint point : points) bounds.Expand(point);
    return bounds;
}

InterfacePtr<RecordingPort> RecordingPort::Create(Device device) {
    return CreateObject<RecordingPort>(device == Device::kScreen ? kScreenRecordingPortBoss : kRecordingPortBoss);
}

GraphicsData RecordingPort::Graphics() {
    return {.port = *this,
            .viewPort = Sibling<IViewPort>(),
            .options = &options,
            .drawManager = QuerySession<IDrwEvtDispatcher>()};
}

void RecordingPort::Draw(const UIDRef& object, DrawFlags flags) {
    const auto shape = Query<IShape>(object);
    if (!shape) return;
    // Has to come before Concatenate, so that the saved state is the one without the parent's
    // matrix.
    const SavedPortState saved(*this);
    // The shape draws in its parent's coordinates, so the parent's matrix is applied ahead of the
    // port's transform. Without a parent the transform stays as it is.
    if (const auto parent = Query<IHierarchy>(GetParentRef(object))) Concatenate(InnerToPasteboardMatrix(parent));
    GraphicsData graphics = Graphics();
    shape->Draw(graphics, flags);
}

void RecordingPort::RestoreState() {
    if (!Verify(!saved_.empty(), "The port has no saved state")) return;
    // The pending path belongs to the state, so segments added since the matching SaveState are
    // dropped and the path from then comes back.
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

void RecordingPort::SetDash(std::span<const float> lengths, float phase) {
    state_.dash.assign(lengths.begin(), lengths.end());
    state_.dashPhase = phase;
}

void RecordingPort::Add(DevicePath::Verb verb, std::initializer_list<VoPoint> points) {
    DevicePath& path = state_.path;
    // Painting and clipping empty the path, so the next segment after them must be a move again.
    if (!Verify(verb == DevicePath::Verb::kMove || !path.verbs.empty(), "A path must start with MoveTo")) return;
    path.verbs.push_back(verb);
    // Transformed now, so a later change of the transform doesn't move points that were already
    // added.
    for (const VoPoint point : points) path.points.push_back(state_.transform.Transform(point));
}

void RecordingPort::Paint(Mark::Kind kind) {
    if (state_.path.verbs.empty()) return;
    // Only the settings are copied from the state. The path is taken out, so a second Fill or
    // Stroke without new segments records nothing.
    picture_.push_back({state_, kind, std::exchange(state_.path, {}), antiAliasing});
}

void RecordingPort::DrawPicture(std::span<const uint8_t> encoded, const VoRect& bounds) {
    DevicePath outline;
    outline.verbs = {DevicePath::Verb::kMove, DevicePath::Verb::kLine, DevicePath::Verb::kLine, DevicePath::Verb::kLine,
                     DevicePath::Verb::kClose};
    for (const VoPoint corner : {bounds.LeftTop(), bounds.RightTop(), bounds.RightBottom(), bounds.LeftBottom()}) {
        outline.points.push_back(state_.transform.Transform(corner));
    }
    // The bytes are copied because a span doesn't keep them alive, and the mark outlives this
    // call. The pending path isn't touched.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(encoded.begin(), encoded.end());
    picture_.push_back({state_, Mark::Kind::kPicture, std::move(outline), antiAliasing, {std::move(bytes), bounds}});
}

void RecordingPort::Narrow(bool keepsInside) {
    // The new region links to the previous clip instead of changing it, so marks recorded earlier
    // keep theirs. Unlike in Paint, an empty path isn't skipped.
    state_.clip = std::make_shared<ClipRegion>(ClipRegion{std::exchange(state_.path, {}), keepsInside, state_.clip});
}

namespace {

class RecordingViewPort final : public CVoUnknown<IViewPort> {
public:
    using CVoUnknown::CVoUnknown;

    VoMatrix GetTransform() const override { return port_.GetTransform(); }
    void SetTransform(const VoMatrix& transform) override { port_.SetTransform(transform); }
    VoReal GetResolutionFactor() const override { return port_.resolutionFactor; }
    AntiAliasing GetAntiAliasing() const override { return port_.antiAliasing; }
    void SetAntiAliasing(AntiAliasing antiAliasing) override { port_.antiAliasing = antiAliasing; }

private:
    // Bound on construction and dereferenced unchecked, so a boss with this view port must also
    // have a RecordingPort.
    RecordingPort& port_ = *Sibling<RecordingPort>();
};

class RecordingScreenPort final : public CVoUnknown<IScreenPort> {
public:
    using CVoUnknown::CVoUnknown;

    // Nothing is recorded until EndMarker; a second BeginMarker before it replaces the point.
    void BeginMarker(VoPoint point) override { begun_ = point; }
    void EndMarker() override { Sibling<RecordingPort>()->markers.push_back(begun_); }

private:
    VoPoint begun_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(RecordingPort);
DEFINE_HOST_IMPLEMENTATION(RecordingViewPort);
DEFINE_HOST_IMPLEMENTATION(RecordingScreenPort);
