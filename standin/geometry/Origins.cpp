/*
 * Finds the points that transforms keep fixed and turns a change asked for in some coordinate
 * space into a matrix on each item's inner coordinates. Resolve reduces every kind of origin to a
 * point in the target space. ChangeInSpace works out the change itself, and InnerDelta then ties
 * it to the origin and carries it over to the inner side. The items aren't modified: callers get
 * one point or delta per item, in list order.
 */
#include "geometry/SpaceConversion.h"
#include "host/document/ISpread.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/ObjectModel.h"
#include "pageitems/transform/ITransformUpdateUtils.h"

using Transform::CoordinateSpace;
using Transform::LocationSpace;
using Transform::TransformOrigin;
using Transform::TransformValue;

namespace {

/// In the origin's space. An item without geometry is a point at its inner (0, 0).
VoPoint PointInBounds(const IVoUnknown* item, const TransformOrigin& origin, VoPoint fractions) {
    const VoMatrix toSpace = InnerToOuterMatrix(origin.coordinateSpace, item);
    const auto geometry = Query<IGeometry>(item);
    return geometry ? geometry->GetBoundingBox(origin.boundsKind, toSpace).PointAt(fractions)
                    : toSpace.GetTranslation();
}

/// In spread coordinates, along whose axes the rulers run.
VoPoint RulerOrigin(const IVoUnknown* item, const TransformOrigin& origin) {
    const auto hierarchy = Query<IHierarchy>(item);
    const auto spread = hierarchy ? Query<ISpread>(GetDataBase(item), hierarchy->GetSpreadUID()) : nullptr;
    // An item that is on no spread measures from (0, 0).
    if (!spread) return {};
    const Utils<ITransformUpdateUtils> rulers;
    if (!rulers) return spread->GetPagesBounds(CoordinateSpace::Spread()).LeftTop();

    // Called only if the origin names no ruler, as finding the page needs the item's bounds. The
    // page is looked up by a pasteboard point, hence the conversion.
    const auto findPage = [&] {
        const VoMatrix toPasteboard = SpaceToSpaceMatrix(item, origin.coordinateSpace, CoordinateSpace::Pasteboard());
        return rulers->GetRulerPageIndex(spread,
                                         toPasteboard.Transform(PointInBounds(item, origin, origin.pageFinder)));
    };
    const VoPoint onPasteboard = rulers->GetRulerOrigin(spread, origin.rulerIndex ? *origin.rulerIndex : findPage());
    return InnerToPasteboardMatrix(spread).Inverse().Transform(onPasteboard);
}

VoPoint Resolve(const IVoUnknown* item, const CoordinateSpace& space, const TransformOrigin& origin) {
    const auto convert = [&](const CoordinateSpace& from, VoPoint point) {
        return SpaceToSpaceMatrix(item, from, space).Transform(point);
    };
    switch (origin.locationSpace) {
        case LocationSpace::kRulerSpace:
            // The location is added while still in spread coordinates, so it runs along the rulers
            // even if the target space is turned against them.
            return convert(CoordinateSpace::Spread(), RulerOrigin(item, origin) + origin.location);
        case LocationSpace::kBoundsSpace:
            // Here the location holds fractions of the bounds, not coordinates.
            return convert(origin.coordinateSpace, PointInBounds(item, origin, origin.location));
        default: return convert(origin.coordinateSpace, origin.location);
    }
}

/// `current` with the named components of `target`.
VoMatrix WithComponents(const VoMatrix& current, const VoMatrix& target, MatrixContent content) {
    // Taking the whole target avoids the rounding of factoring and composing it again.
    if (Includes(content, MatrixContent::kAll)) return target;
    TransformValues wanted = target.GetTransformValues();
    // Applies only without turn or skew, where the diagonal of the matrix is the scale, signs
    // included.
    if (content == MatrixContent::kScale && target.b == 0 && target.c == 0) {
        // Factored, a horizontal mirror would be a vertical one and a half turn, and the turn would be left out.
        wanted.scaleX = target.a;
        wanted.scaleY = target.d;
    }
    TransformValues values = current.GetTransformValues();
    // Components that aren't named keep their values from `current`.
    const auto take = [&](MatrixContent component, auto... fields) {
        if (Includes(content, component)) ((values.*fields = wanted.*fields), ...);
    };
    take(MatrixContent::kScale, &TransformValues::scaleX, &TransformValues::scaleY);
    take(MatrixContent::kSkew, &TransformValues::skewSlope);
    take(MatrixContent::kRotation, &TransformValues::cosine, &TransformValues::sine);
    take(MatrixContent::kTranslation, &TransformValues::translationX, &TransformValues::translationY);
    return VoMatrix::Compose(values);
}

/// What has to follow `toSpace` for the value to be carried out, apart from keeping the origin fixed.
VoMatrix ChangeInSpace(const VoMatrix& toSpace, const TransformValue& value) {
    // Without explicit content the matrix is already a relative change; with it, the matrix
    // describes a state to be reached.
    if (!value.explicitContent) return value.matrix;
    const VoMatrix target = WithComponents(toSpace, value.matrix, *value.explicitContent);
    const VoMatrix move = VoMatrix::Translation(target.GetTranslation() - toSpace.GetTranslation());
    // A plain move is preferred where it reaches the target exactly. The product with the inverse
    // can leave rounding in the other elements, and InnerDelta would then no longer see an exact
    // translation.
    return toSpace * move == target ? move : toSpace.Inverse() * target;
}

VoMatrix InnerDelta(const IVoUnknown* item, const CoordinateSpace& space, const TransformOrigin& origin,
                    const TransformValue& value) {
    const VoMatrix toSpace = InnerToOuterMatrix(space, item);
    VoMatrix change = ChangeInSpace(toSpace, value);
    const bool setsPosition = value.explicitContent && Includes(*value.explicitContent, MatrixContent::kTranslation);
    // A value that sets the position decides by itself where the item goes, and a pure move has no
    // fixed point, so the origin is resolved only for the rest.
    if (!setsPosition && !change.IsExactlyTranslation()) {
        // An explicit change that leaves out the position keeps the item's inner (0, 0) in place.
        // That translation is cleared so that About can hold the chosen origin instead.
        if (value.explicitContent) change.TranslateTo(0, 0);
        change = change.About(Resolve(item, space, origin));
    }
    // The change follows `toSpace`, whereas the delta has to act before it, on inner coordinates.
    // An identity skips the conversion and so picks up no rounding from it.
    return change.IsIdentity() ? VoMatrix{} : change.PermuteLeftPast(toSpace);
}

}  // namespace

std::vector<VoPoint> ResolveLocation(const UIDList& items, const CoordinateSpace& space,
                                     const TransformOrigin& origin) {
    std::vector<VoPoint> points;
    points.reserve(items.UIDs().size());
    for (const UIDRef item : items) points.push_back(Resolve(item.FindBoss(), space, origin));
    return points;
}

std::vector<VoMatrix> ComputeInnerDeltas(const UIDList& items, const CoordinateSpace& space,
                                         const TransformOrigin& origin, const TransformValue& value) {
    constexpr VoIID kUsed[] = {IID_ITRANSFORM, IID_IHIERARCHY};
    const std::size_t count = items.UIDs().size();
    std::vector<VoMatrix> deltas;
    deltas.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        PrefetchAhead(index, count, kUsed,
                      [&](std::size_t at) { return items.GetRef(static_cast<int32_t>(at)).FindBoss(); });
        // The origin is resolved for each item separately, so with a bounds origin every item
        // turns about a point of its own, not about a shared one.
        deltas.push_back(InnerDelta(items.GetRef(static_cast<int32_t>(index)).FindBoss(), space, origin, value));
    }
    return deltas;
}
