/*
 * Carries a change of an item's bounds down to what the item holds. The walk is recursive: each
 * content item's bounds are mapped from the old rectangle to the new, and its own old and new
 * bounds then drive the next level. Frames in fill mode have their content moved and refitted
 * instead of scaled, and groups pass the change on to their members' content. Form fields, text
 * frames and MathML items end the walk.
 */
#include "flexlayout/core/pass/ContentAdjustment.h"
#include "flexlayout/core/pass/FlexItems.h"
#include "flexlayout/core/pass/ItemPlacement.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

/// Maps one rectangle to the other. A flat side is only moved.
VoMatrix Mapping(const VoRect& from, const VoRect& to) {
    const auto ratio = [](VoReal after, VoReal before) { return IsGreater(before, 0) ? after / before : 1; };
    // Scales about the old corner, then moves that corner to the new one. From a 100 by 50
    // rectangle at (10, 10) to a 200 by 50 one at (20, 30), the ratios are 2 and 1, and the old
    // centre (60, 35) goes to (110, 35) and then to (120, 55), the new centre.
    return VoMatrix::Scaling(ratio(to.Width(), from.Width()), ratio(to.Height(), from.Height()))
        .About(from.LeftTop())
        .Translate(to.LeftTop() - from.LeftTop());
}

bool IsFillingFrame(const UIDRef& item) {
    const auto content = Query<IFlexLayoutContentAttributes>(item);
    return content && HasMode(content->GetAttributes(), FlexSizeMode::kFill) &&
           Utils<IPageItemTypeUtils>()->IsFrameTypeOneOrThree(item);
}

void AdjustDescendants(const UIDRef& item, const VoRect& before, const VoRect& after);

void MapContents(const UIDList& contents, const VoMatrix& change) {
    for (const UIDRef content : contents) {
        if (!Has<IGeometry>(content)) continue;
        const VoRect current = LayoutBoundsOf(content);
        const VoRect target = change.Transform(current);
        // Bounds that would shrink to the tolerance or less on either side are not applied.
        if (IsGreater(target.Width(), kFlexTolerance) && IsGreater(target.Height(), kFlexTolerance)) {
            ApplyItemBounds(content, current, target);
        }
        AdjustDescendants(content, current, target);
    }
}

void AdjustDescendants(const UIDRef& item, const VoRect& before, const VoRect& after) {
    const UIDList children = GetChildren(item);
    const Utils<IPageItemTypeUtils> types;
    if (children.IsEmpty() || types->IsFormField(item) || types->IsTextFrame(item) || types->IsMathML(item)) return;

    if (IsFillingFrame(item)) {
        // Moved first, or a frame that is locked or has no fitting options would leave its content behind.
        MapContents(children, VoMatrix().Translate(after.LeftTop() - before.LeftTop()));
        const Utils<Facade::IFrameContentFacade> fitting;
        if (fitting->CanApplyFrameFittingOptions(item)) fitting->ApplyStoredFittingOptions(item);
    } else if (types->IsGroup(item)) {
        // The members themselves have moved with the group, so only what they hold is mapped, by
        // the group's own two rectangles.
        for (const UIDRef member : children) AdjustDescendants(member, before, after);
    } else {
        MapContents(children, Mapping(before, after));
    }
}

}  // namespace

void AdjustGroupMembers(const UIDRef& item, const VoRect& before, const VoRect& after) {
    if (!Utils<IPageItemTypeUtils>()->IsGroup(item)) return AdjustDescendants(item, before, after);
    // The members already stand at their new bounds, so their old ones are worked out backwards.
    // If a group at 0 grew from 100 to 200 wide, a member now spanning 100 to 200 spanned 50 to
    // 100 before.
    const VoMatrix back = Mapping(after, before);
    for (const UIDRef member : GetChildren(item)) {
        const VoRect bounds = LayoutBoundsOf(member);
        AdjustDescendants(member, back.Transform(bounds), bounds);
    }
}
