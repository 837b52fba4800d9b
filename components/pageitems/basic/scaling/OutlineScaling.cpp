/*
 * Works out how an item's stroke, corners and inside respond to scaling, and then applies the
 * stroke and corner part. `Plan` only reads the item, while `ApplyTo` runs commands on a list of
 * items. Weight and radii have one value for both axes, so they take the smaller factor. `ApplyTo`
 * leaves the inside factors alone.
 */
#include "pageitems/basic/scaling/OutlineScaling.h"

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/paths/IPathInfoUtils.h"

namespace {

constexpr VoReal kMinimumInsideSize = 0.1;
constexpr ErrorCode kNoStrokeCommandError = -1;

bool HasInside(const IGeometry& item) {
    const Utils<IPathInfoUtils> paths;
    return !item.GetBoundingBox(Geometry::BoundsKind::kPath).IsEmpty() &&
           !paths->IsLine(paths->GetLineInfo(&item, nullptr));
}

/// On one axis, where `size` includes the stroke. None when the inside would shrink too far.
std::optional<VoReal> InsideFactor(VoReal size, VoReal weight, VoReal factor) {
    const VoReal scaled = size * factor;
    const VoReal inside = size - 2 * weight;
    const VoReal newInside = scaled - 2 * weight;
    // Only shrinking can be refused. A size of 20 with a weight of 5, halved, would leave 10 - 10
    // = 0 inside, which is below the minimum.
    if (IsLess(newInside, inside) && IsLess(newInside, std::min(scaled, kMinimumInsideSize))) return std::nullopt;
    // A size of 100 with a weight of 5, halved, takes the inside from 90 to 40, a factor of about
    // 0.44 rather than 0.5.
    return IsZero(inside) ? factor : newInside / inside;
}

}  // namespace

std::optional<OutlineScaling> OutlineScaling::Plan(const IGeometry& item, VoPoint factors, bool scalesStroke) {
    Verify(IsGreater(factors.x, 0) && IsGreater(factors.y, 0), "xScale > 0.0 && yScale > 0.0");
    OutlineScaling plan;
    plan.insideFactors_ = factors;

    const Utils<IGraphicAttrValueUtils> values;
    const auto attributes = Query<IGraphicAttributeOwner>(&item);
    const std::optional<VoReal> weight = values->GetStrokeWeight(attributes);
    // Without a stroke weight the plan is just the given factors, and corners are not looked at.
    if (!weight) return plan;

    const VoReal smaller = IsLess(factors.x, factors.y) ? factors.x : factors.y;
    if (scalesStroke) {
        if (!AreEqual(*weight * smaller, *weight)) plan.strokeWeight_ = *weight * smaller;
    } else if (HasInside(item)) {
        const VoRect bounds = item.GetBoundingBox(Geometry::BoundsKind::kStroke);
        const auto x = InsideFactor(bounds.Width(), *weight, factors.x);
        const auto y = InsideFactor(bounds.Height(), *weight, factors.y);
        // One axis that shrinks too far is enough to give up the whole plan.
        if (!x || !y) return std::nullopt;
        plan.insideFactors_ = {*x, *y};
    }

    for (const Corner corner : kCorners) {
        if (values->GetCornerOption(attributes, corner).value_or(kInvalidClass) == kInvalidClass) continue;
        const VoReal radius = values->GetCornerRadius(attributes, corner).value_or(0) * smaller;
        if (IsGreater(radius, 0)) plan.cornerRadii_.emplace_back(corner, radius);
    }
    return plan;
}

ErrorCode OutlineScaling::ApplyTo(const UIDList& items) const {
    const Utils<IGraphicAttrValueUtils> values;
    if (strokeWeight_) {
        const auto command = values->CreateStrokeWeightCommand(*strokeWeight_, items);
        if (!Verify(command, "strokeCmd")) return kNoStrokeCommandError;
        if (const ErrorCode error = CmdUtils::ProcessCommand(command)) return error;
    }
    // A stroke error ends the work at once, but a failing corner does not keep the others from
    // being tried. The first corner error is the one returned.
    ErrorCode firstError = kSuccess;
    for (const auto& [corner, radius] : cornerRadii_) {
        const ErrorCode error = CmdUtils::ProcessCommand(values->CreateCornerRadiusCommand(radius, items, corner));
        if (firstError == kSuccess) firstError = error;
    }
    return firstError;
}
