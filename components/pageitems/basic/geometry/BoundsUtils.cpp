/*
 * Measures items for resizing and arranging: the smallest size an item may take, the joint bounds
 * of a list, and the room between its items. The bounds include strokes and are taken in the space
 * of the given parent.
 */
#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/geometry/IBoundsUtils.h"
#include "pageitems/paths/IPathInfoUtils.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

bool IsLineOrPoint(const IVoUnknown* item) {
    if (const auto path = Query<IPathGeometry>(item)) {
        const Utils<IPathUtils> paths;
        if (paths->IsLinePath(path) || paths->IsSinglePointPath(path)) return true;
    }
    // Reached also by items that have a path which is neither a line nor a point, so the line
    // information has the last word.
    const Utils<IPathInfoUtils> lines;
    return lines->IsLine(lines->GetLineInfo(Query<IGeometry>(item), nullptr));
}

VoReal StrokeWeightOf(const IVoUnknown* item) {
    const auto owner = Query<IGraphicAttributeOwner>(item);
    // A missing owner and a missing weight both give 0, which GetMinimumItemSize treats as having
    // no stroke.
    return owner ? Utils<IGraphicAttrValueUtils>()->GetStrokeWeight(owner).value_or(0) : 0;
}

VoRect BoundsIn(const IVoUnknown* parent, const IGeometry* item) {
    return item->GetBoundingBox(Geometry::BoundsKind::kStroke, InnerToArbitraryParentMatrix(item, parent));
}

/// Moves each edge of `room` that faces `obstacle` up to it.
void GrowTowards(VoRect& room, const VoRect& obstacle) {
    // The room grows and does not shrink, since an obstacle it already meets leaves it alone. From
    // a room of no size at 50, 50, an obstacle with its right edge at 20 and its bottom at 30
    // moves two edges: left to 20 and top to 30.
    if (Intersect(room, obstacle)) return;
    if (IsLess(obstacle.bottom, room.top)) room.top = obstacle.bottom;
    if (IsGreater(obstacle.top, room.bottom)) room.bottom = obstacle.top;
    if (IsLess(obstacle.right, room.left)) room.left = obstacle.right;
    if (IsGreater(obstacle.left, room.right)) room.right = obstacle.left;
}

class BoundsUtils final : public CVoUnknown<IBoundsUtils> {
public:
    using CVoUnknown::CVoUnknown;

    VoPoint GetMinimumItemSize(const IVoUnknown* item, bool withStroke, const IVoUnknown* parent) const override {
        // Lines and points may shrink to nothing, so their minimum is zero in both directions.
        if (IsLineOrPoint(item)) return {};
        const VoReal weight = withStroke ? StrokeWeightOf(item) : 0;
        if (IsZero(weight)) return {kMinimumItemSize, kMinimumItemSize};
        // A stroke of weight 3 asks for a box of 6 by 6 in the item's own space. If the item is
        // scaled to 200% in the parent, the answer is 12 by 12.
        return InnerToArbitraryParentMatrix(item, parent).Transform(VoRect{0, 0, 2 * weight, 2 * weight}).Dimensions();
    }

    VoRect GetItemsBoundsInParent(const UIDList& items, const IVoUnknown* parent) const override {
        Verify(!items.IsEmpty(), "n > 0");
        VoRect bounds;
        for (const auto& item : ItemsWith<IGeometry>(items)) bounds.Union(BoundsIn(parent, item));
        return bounds;
    }

    VoRect GetInnerBoundsOfItems(const UIDList& items) const override {
        VoRect room;
        // Both steps use the same null parent, so the centre and the obstacles share one space. An
        // item that covers the centre does not move the room's edges.
        room.MoveTo(GetItemsBoundsInParent(items, nullptr).Center());
        for (const auto& item : ItemsWith<IGeometry>(items)) GrowTowards(room, BoundsIn(nullptr, item));
        return room;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(BoundsUtils, kBoundsUtilsImpl);
