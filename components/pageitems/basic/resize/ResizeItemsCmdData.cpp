/*
 * Holds the settings of one resize between the caller that stores them together with `Set` and the
 * code that reads them, such as `PlanResize`.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/resize/IResizeItemsCmdData.h"

namespace {

using Geometry::BoundsKind;
using Geometry::ResizeValue;
using Transform::CoordinateSpace;
using Transform::TransformOrigin;

class ResizeItemsCmdData final : public CVoUnknown<IResizeItemsCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(const CoordinateSpace& space, BoundsKind kind, const TransformOrigin& origin, const ResizeValue& value,
             ResizeFlags flags) override {
        space_ = space;
        kind_ = kind;
        origin_ = origin;
        value_ = value;
        flags_ = flags;
    }

    // The getters that answer references point into this object, so a later `Set` changes what a
    // kept reference shows.
    const CoordinateSpace& GetCoordinateSpace() const override { return space_; }
    BoundsKind GetBoundsKind() const override { return kind_; }
    const TransformOrigin& GetTransformOrigin() const override { return origin_; }
    const ResizeValue& GetResizeValue() const override { return value_; }
    ResizeFlags GetFlags() const override { return flags_; }

private:
    // These defaults hold until `Set` is called. With the inner space `kAsGroup` has no effect:
    // `PlanResize` then plans new bounds, not moves.
    CoordinateSpace space_ = CoordinateSpace::Inner();
    BoundsKind kind_ = BoundsKind::kStroke;
    TransformOrigin origin_ = TransformOrigin::InnerOrigin();
    ResizeValue value_;
    ResizeFlags flags_ = ResizeFlags::kAsGroup;
};

}  // namespace

DEFINE_IMPLEMENTATION(ResizeItemsCmdData, kResizeItemsCmdDataImpl);
