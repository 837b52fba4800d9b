/*
 * Carries the rectangles for a resize, with the space they are in and the kind of bounds they
 * describe. `Set` replaces all three together.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"

namespace {

using Geometry::BoundsKind;
using Transform::CoordinateSpace;

class SetBoundingBoxCmdData final : public CVoUnknown<ISetBoundingBoxCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(std::vector<VoRect> bounds, const CoordinateSpace& space, BoundsKind kind) override {
        bounds_ = std::move(bounds);
        space_ = space;
        kind_ = kind;
    }

    // This refers to the stored vector, so a later `Set` changes what the caller sees.
    const std::vector<VoRect>& GetBounds() const override { return bounds_; }
    const CoordinateSpace& GetCoordinateSpace() const override { return space_; }
    BoundsKind GetBoundsKind() const override { return kind_; }

private:
    std::vector<VoRect> bounds_;
    // Until `Set` is called there are no rectangles, and these defaults apply.
    CoordinateSpace space_ = CoordinateSpace::Inner();
    BoundsKind kind_ = BoundsKind::kPath;
};

}  // namespace

DEFINE_IMPLEMENTATION(SetBoundingBoxCmdData, kSetBoundingBoxCmdDataImpl);
