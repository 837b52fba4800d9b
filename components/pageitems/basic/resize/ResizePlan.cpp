/*
 * Works out what a resize would do to each item before any bounds or transforms are set, so that a
 * plan can be validated first and carried out afterwards. The items are surveyed in the command's
 * space, in vectors that share the list's index. From the survey come either moves, which spread
 * the items over their scaled union, or new bounds item by item. Locked items get no record, so a
 * record's index need not match the item's index in the list.
 */
#include "pageitems/basic/resize/ResizePlan.h"

#include <cmath>

#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/ILiveShapeUtils.h"
#include "pageitems/basic/resize/ScaleFactors.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/resize/IResizeItemsCmdData.h"
#include "pageitems/state/Locks.h"

namespace {

using Transform::CoordinateSpace;
using Transform::TransformOrigin;

/// The items as they stand in the command's space, one entry each.
struct Survey {
    std::vector<VoMatrix> rootTransforms;
    std::vector<VoRect> bounds;
    std::vector<VoMatrix> scalings;  ///< About each item's own origin.
};

/// A point of the bounds that names no space of its own means the bounds that are being resized.
TransformOrigin OriginOf(const IResizeItemsCmdData& data) {
    TransformOrigin origin = data.GetTransformOrigin();
    if (origin.locationSpace == Transform::LocationSpace::kBoundsSpace && origin.spaceDefaulted) {
        origin.coordinateSpace = data.GetCoordinateSpace();
        origin.spaceDefaulted = false;
    }
    return origin;
}

UID AnchorOf(const UIDRef& item) {
    const auto hierarchy = Query<IHierarchy>(item);
    if (!hierarchy) return kInvalidUID;
    // An item that is on no spread is anchored to the root of its own hierarchy instead.
    const UID spread = hierarchy->GetSpreadUID();
    return spread != kInvalidUID ? spread : hierarchy->GetRootUID();
}

Survey SurveyItems(const UIDList& items, const IResizeItemsCmdData& data) {
    const CoordinateSpace& space = data.GetCoordinateSpace();
    const std::vector<VoPoint> factors = ComputeScaleFactors(items, space, data.GetBoundsKind(), data.GetResizeValue());
    // The first item's anchor serves the whole list, which therefore must not be empty;
    // `PlanResize` returns early for an empty one.
    RootTransforms roots = ComputeRootTransforms3(items, AnchorOf(items.First()), space, OriginOf(data));

    Survey survey{std::move(roots.matrices), std::vector<VoRect>(factors.size()),
                  std::vector<VoMatrix>(factors.size())};
    for (int32_t i = 0; i < items.Length(); ++i) {
        // With an origin at x 10 and a factor of 2, an edge at 30 goes to 50.
        survey.scalings[i] = VoMatrix::Scaling(factors[i].x, factors[i].y).About(roots.origins[i]);
        // An item without geometry keeps its default rectangle, so that the vectors stay in step
        // with the list.
        if (const auto geometry = Query<IGeometry>(items.GetRef(i))) {
            survey.bounds[i] = geometry->GetBoundingBox(data.GetBoundsKind(), survey.rootTransforms[i]);
        }
    }
    return survey;
}

// Moving items as a group needs axes that they share. An inner space, whether the command's or the
// one measured in, belongs to each item alone and so rules this out whatever the flag says.
bool ResizesAsGroup(const IResizeItemsCmdData& data) {
    return data.GetFlags() == ResizeFlags::kAsGroup &&
           data.GetCoordinateSpace().kind != CoordinateSpace::Kind::kInner &&
           data.GetResizeValue().GetMeasuringSpace().kind != CoordinateSpace::Kind::kInner;
}

/// Nil for an item that is to stay as it is.
InterfacePtr<IGeometry> QueryResizable(const UIDRef& item) {
    return IsPositionLocked(item) ? nullptr : Query<IGeometry>(item);
}

/// A rotated item is skewed when it is scaled along axes that it shares with others: those of its group, or of the
/// rest of the list.
void ReportRotatedItems(const UIDRef& item, bool isOneOfSeveral) {
    const Utils<ILiveShapeUtils> liveShapes;
    if (!liveShapes) return;
    const auto reportIfRotated = [&](const UIDRef& shape) {
        if (!Has(shape, IID_ISHAPE)) return;
        const VoReal angle = InnerToParentMatrix(shape.FindBoss()).GetRotationAngle();
        // Quarter turns do not skew: -90 gives 270, with remainder 0, and is passed over, while 30
        // gives 390, with remainder 30, and is reported.
        if (!IsZero(std::fmod(angle + 360, 90))) liveShapes->RotatedItemWillResize(shape);
    };
    if (Utils<IPageItemTypeUtils>()->IsGroup(item)) {
        std::ranges::for_each(Query<IHierarchy>(item)->GetDescendents(IID_IHANDLESHAPE, false), reportIfRotated);
    } else if (isOneOfSeveral) {
        reportIfRotated(item);
    }
}

/// Spreads the items over their union, scaled as the first item would be.
void PlanMoves(ResizePlan& plan, const UIDList& items, const Survey& survey) {
    plan.unionAfter = survey.scalings.front().Transform(plan.unionBefore);
    // Locked items take part here too, which keeps the offsets in step with the list. The loop
    // then skips them.
    const std::vector<VoPoint> offsets = ShuffleRectangles(survey.bounds, plan.unionAfter);
    for (int32_t i = 0; i < items.Length(); ++i) {
        auto geometry = QueryResizable(items.GetRef(i));
        if (!geometry) continue;
        // The offset is a shift in the command's space, so it is taken past the item's root
        // transform before `ResizeItemsCmd` pre-concatenates it to the item's own transform.
        const VoMatrix move = VoMatrix::Translation(offsets[i]).PermuteLeftPast(survey.rootTransforms[i]);
        plan.records.push_back({.kind = ResizeRecord::Kind::kMove, .item = std::move(geometry), .move = move});
    }
}

void PlanNewBounds(ResizePlan& plan, const UIDList& items, const Survey& survey) {
    for (int32_t i = 0; i < items.Length(); ++i) {
        auto geometry = QueryResizable(items.GetRef(i));
        if (!geometry) continue;
        ReportRotatedItems(items.GetRef(i), items.Length() > 1);

        // Corner by corner, so that a negative factor leaves the rectangle inverted.
        const VoRect& before = survey.bounds[i];
        const VoMatrix& scaling = survey.scalings[i];
        // With a factor of -1 about x 10, left 10 and right 30 become 10 and -10. The record keeps
        // that mirrored form, while the union takes the normalized span from -10 to 10.
        const auto after =
            VoRect::FromCorners(scaling.Transform(before.LeftTop()), scaling.Transform(before.RightBottom()));
        plan.unionAfter.Union(after.Normalized());
        plan.records.push_back({.kind = ResizeRecord::Kind::kNewBounds,
                                .item = std::move(geometry),
                                .rootTransform = survey.rootTransforms[i],
                                .oldBounds = before,
                                .newBounds = after});
    }
}

}  // namespace

ResizePlan PlanResize(const UIDList& items, const IResizeItemsCmdData& data) {
    ResizePlan plan{data.GetBoundsKind()};
    if (items.IsEmpty()) return plan;

    const Survey survey = SurveyItems(items, data);
    // The union covers the whole list, locked items included, and must be complete before
    // `PlanMoves` scales it.
    for (const VoRect& bounds : survey.bounds) plan.unionBefore.Union(bounds);
    plan.records.reserve(survey.bounds.size());
    if (ResizesAsGroup(data)) {
        PlanMoves(plan, items, survey);
    } else {
        PlanNewBounds(plan, items, survey);
    }
    return plan;
}
