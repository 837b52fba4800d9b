/*
 * Takes dragged items out of their flex containers while keeping them where the user sees them.
 * Each item's position is read before and after the move in the hierarchy, and the difference is
 * applied back through its bounds, together with the content of frames in it. Afterwards the
 * listed items that are flex containers stop filling, and one usage event gives the number moved.
 */
#include "flexlayout/core/pass/FlexItems.h"
#include "flexlayout/core/support/FlexNotices.h"
#include "flexlayout/core/support/MoveToParent.h"
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IGraphicFrameData.h"
#include "host/session/TqlUsageLoggingManager.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

struct FrameContent {
    InterfacePtr<ITransform> transform;
    VoMatrix toPasteboard;
};

void GatherContents(const UIDRef& item, std::vector<FrameContent>& contents) {
    // What lies in a flex container is moved by that container's pass.
    if (QueryFlexContainer(item.FindBoss())) return;

    const UIDList children = GetChildren(item);
    const auto frame = Query<IGraphicFrameData>(item);
    if (frame && frame->IsGraphicFrame() && frame->HasContent()) {
        const auto content = Query<ITransform>(children.First());
        if (content) contents.push_back({content, InnerToPasteboardMatrix(content)});
    }
    // Frames can sit at any depth of nested groups; the children of other items are not searched.
    if (Utils<IPageItemTypeUtils>()->IsGroup(item)) {
        for (const UIDRef member : children) GatherContents(member, contents);
    }
}

/// New bounds alone would leave the content of a frame behind.
void ShiftWithContents(const UIDRef& item, VoPoint offset) {
    std::vector<FrameContent> contents;
    // The matrices must be taken before the bounds change, while they still tell where the content
    // stood.
    GatherContents(item, contents);
    const VoRect bounds = LayoutBoundsOf(item).MoveRel(offset);
    if (Utils<Facade::IGeometryFacade>()->ApplyBoundsCommand(item, Transform::CoordinateSpace::Pasteboard(),
                                                             Geometry::BoundsKind::kStroke, {bounds}) != kSuccess)
        return;

    for (auto& [content, toPasteboard] : contents) {
        const VoMatrix frameToPasteboard = InnerToPasteboardMatrix(GetParentRef(GetUIDRef(content)).FindBoss());
        // The shifted pasteboard matrix is taken back through the frame's new one. With
        // translations alone, content at 50, a shift of 10 and a frame now at 30 give 60 - 30 = 30
        // inside the frame.
        content->SetInnerToParentMatrix(toPasteboard.Translate(offset) * frameToPasteboard.Inverse());
    }
}

void StopFilling(const UIDRef& item) {
    const auto container = QueryFlexContainer(item.FindBoss());
    if (!container) return;
    const FlexContainerAttrs attributes = FixedInPlaceOf(FlexSizeMode::kFill, container->GetAttributes());
    Utils<Facade::IFlexLayoutFacade>()->SetContainerAttributes(item, attributes);
}

}  // namespace

void FlexLayoutUtils::RemoveItemsFromFlexObjects(const UIDList& items) const {
    if (items.Length() == 1 && Utils<IPageItemTypeUtils>()->IsPlacedGraphic(items.First())) return;

    int32_t moved = 0;
    for (const auto& hierarchy : ItemsWith<IHierarchy>(items)) {
        const UIDRef item = GetUIDRef(hierarchy);
        const VoPoint before = LayoutBoundsOf(item).LeftTop();
        // An item that could not be taken out is neither shifted nor counted.
        if (MoveOutOfFlexContainer(hierarchy) != kSuccess) continue;
        const VoPoint after = LayoutBoundsOf(item).LeftTop();
        // An item at x = 100 that lands at 120 is shifted by 100 - 120 = -20.
        if (after != before) ShiftWithContents(item, before - after);
        ++moved;
    }
    // Runs over the whole list, including items that were not moved.
    for (const UIDRef item : items) StopFilling(item);
    if (moved > 0)
        TqlUsageLoggingManager::LogUsageEvent(FlexOnCanvasEvent("Drag Drop", moved).Add("content.name", "Outside"));
}
