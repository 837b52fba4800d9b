#include "flexlayout/core/pass/LayoutResults.h"
#include <optional>
#include "flexlayout/core/pass/ContentAdjustment.h"
#include "flexlayout/core/pass/FlexItems.h"
#include "flexlayout/core/pass/ItemPlacement.h"
#include "flexlayout/core/pass/YogaTree.h"
#include "host/commands/CmdUtils.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"

namespace {

/// The size of `bounds`, with the calculated one on each side that has `mode`.
VoPoint SizeTaking(FlexSizeMode mode, const FlexContainerAttrs& attributes, YGNodeRef node, const VoRect& bounds) {
    return {attributes.widthMode == mode ? YGNodeLayoutGetWidth(node) : bounds.Width(),
            attributes.heightMode == mode ? YGNodeLayoutGetHeight(node) : bounds.Height()};
}

/// The top-left corner stays. Answers whether a command was given.
bool ResizeHuggingContainer(YGNodeRef node, const UIDRef& container) {
    const auto stored = Query<IFlexLayoutContainerAttributes>(container);
    if (!stored || !HasMode(stored->GetAttributes(), FlexSizeMode::kHug)) return false;
    const VoRect current = LayoutBoundsOf(container);
    const VoPoint size = SizeTaking(FlexSizeMode::kHug, stored->GetAttributes(), node, current);
    const VoRect target = VoRect::FromCorners(current.LeftTop(), current.LeftTop() + size);
    if (target.IsEmpty() || !RectsDiffer(current, target)) return false;

    // Unchecked: the check would refuse for the sake of lines inside, which are not scaled along and are placed next.
    NewCommand(kSetBoundingBoxCmdBoss, container)
        .Set<ISetBoundingBoxCmdData>(std::vector{target}, Transform::CoordinateSpace::Pasteboard(),
                                     Geometry::BoundsKind::kStroke)
        .Set<IBoundsData>(BoundsCheck::kNone)
        .Process();
    return true;
}

/// One that hugs has had its pass, and a rotated one carries its children along. A merely scaled one does not.
bool NeedsLaterPass(const FlexContainerAttrs& attributes, const TransformAnalysis& transform) {
    return !HasMode(attributes, FlexSizeMode::kHug) || HasMode(attributes, FlexSizeMode::kFill) ||
           transform.IsUniformlyPlaced();
}

/// Reads again what the note of a child's node cannot tell, which is all of it once a command may have changed the
/// child. False for a child without geometry.
bool Refresh(NodeNote& note, const UIDRef& child, bool isMoved, InterfacePtr<IFlexLayoutContainerAttributes>& nested) {
    if (note.isComplete && !isMoved) return true;
    if (!Has<IGeometry>(child)) return false;
    ItemReading& reading = note.reading;
    if (!note.hasBounds || isMoved) reading.bounds = LayoutBoundsOf(child);
    reading.transform = AnalyzeTransform(child.FindBoss());
    nested = QueryFlexContainer(child.FindBoss());
    // A transformed container keeps the size of its own pass, whatever it is.
    reading.isAutoSizingText = !(nested && reading.transform.IsTransformed()) && IsAutoSizingTextFrame(child);
    note.hasBounds = true;
    note.isComplete = !nested;
    return true;
}

/// Answers whether a command was given.
bool ApplyChildLayout(YGNodeRef node, const UIDRef& child, const ItemReading& reading,
                      const IFlexLayoutContainerAttributes* container, VoPoint parentCorner) {
    const auto& [current, transform, isAutoSizingText] = reading;
    VoPoint size{YGNodeLayoutGetWidth(node), YGNodeLayoutGetHeight(node)};
    if (container && transform.IsTransformed()) {
        size = SizeTaking(FlexSizeMode::kFill, container->GetAttributes(), node, current);
    } else if (isAutoSizingText) {
        size = current.Dimensions();
    }
    const VoPoint corner = parentCorner + VoPoint{YGNodeLayoutGetLeft(node), YGNodeLayoutGetTop(node)};
    const VoRect target = VoRect::FromCorners(corner, corner + size);
    if (!RectsDiffer(current, target)) return false;

    const VoRect applied = transform.IsTransformed() ? ApplyToTransformedChild(child, current, target, transform)
                                                     : ApplyItemBounds(child, current, target);
    if (!container && transform.IsUniformlyPlaced() && applied != current) AdjustGroupMembers(child, current, applied);
    return true;
}

/// Writes back the results of a container whose children's bounds are as they were styled unless `isMoved`.
UIDList ApplyContainerResults(YGNodeRef node, const UIDRef& container, bool isMoved) {
    isMoved |= ResizeHuggingContainer(node, container);
    const VoPoint corner = LayoutBoundsOf(container).LeftTop();

    UIDList unfinished(container.database);
    std::size_t index = 0;
    for (const UIDRef child : GetChildren(container)) {
        const YGNodeRef childNode = YGNodeGetChild(node, index++);
        if (!childNode) continue;
        NodeNote unnoted;
        NodeNote& note = NoteOf(childNode, unnoted);
        InterfacePtr<IFlexLayoutContainerAttributes> nested;
        if (!Refresh(note, child, isMoved, nested)) continue;
        const bool isChanged = ApplyChildLayout(childNode, child, note.reading, nested, corner);

        if (!nested) continue;
        const TransformAnalysis& transform = note.reading.transform;
        if (!transform.IsTransformed()) {
            unfinished.Append(ApplyContainerResults(childNode, child, isMoved || isChanged));
        } else if (NeedsLaterPass(nested->GetAttributes(), transform)) {
            unfinished.Append(child);
        }
    }
    return unfinished;
}

}  // namespace

UIDList ApplyLayoutResults(YGNodeRef node, const UIDRef& container) {
    return ApplyContainerResults(node, container, false);
}
