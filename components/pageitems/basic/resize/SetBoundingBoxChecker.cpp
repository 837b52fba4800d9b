#include "host/attributes/IArrowhead.h"
#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/commands/Command.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/paths/IPathInfoUtils.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"

namespace {

/// A horizontal line inside a container that is about to be resized.
struct Rule {
    VoRect path;  ///< This and the next are in the coordinates of the line's parent.
    VoRect stroke;
    VoRect parent;
    VoReal arrowheads;  ///< Their length together.
};

/// Exchanges the axes, which makes a vertical line a horizontal one.
VoRect Transposed(const VoRect& r) { return {r.top, r.left, r.bottom, r.right}; }

/// Whether the rule would be no longer than its arrowheads, or its stroke would not fit into the container.
bool IsCrushed(const Rule& rule, const VoRect& before, const VoRect& after) {
    if (!IsGreater(ComputeResizeMatrix(before, after).Transform(rule.stroke).Width(), rule.arrowheads)) return true;

    const VoReal depth = rule.path.top - before.top;
    const bool isOnEdge = AreEqual(rule.stroke.top, rule.parent.top) ||
                          AreEqual(rule.stroke.bottom, rule.parent.bottom) || IsZero(depth) || IsZero(before.Height());
    // Further in, half the stroke has to fit into the rule's share of the height.
    const VoReal room = isOnEdge ? 1 : 2 * depth / before.Height();
    return !IsGreater(after.Height(), rule.stroke.Height() / room);
}

/// The widths and the heights of the arrowheads at both ends, added up, in the coordinates of the line's parent.
VoPoint MeasureArrowheads(const UIDRef& line) {
    const auto path = Query<IPathGeometry>(line);
    const auto attributes = Query<IGraphicAttributeOwner>(line);
    if (!path || !attributes) return {};
    Verify(path->GetNumPaths() == 1, "pathGeometry->GetNumPaths() == 1");
    Verify(path->GetNumPoints(0) == 2, "pathGeometry->GetNumPoints(0) == 2");

    const auto measure = [&](std::optional<ClassID> kind, LineEnd end) {
        const auto arrowhead = kind && *kind != kInvalidClass ? CreateObject<IArrowhead>(*kind) : nullptr;
        if (!arrowhead) return VoPoint{};
        const VoLine anchors{path->GetPathPoint(0, 0).GetAnchorPoint(), path->GetPathPoint(0, 1).GetAnchorPoint()};
        return arrowhead->GetBounds(*attributes, end, anchors, InnerToParentMatrix(path)).Dimensions();
    };
    const Utils<IGraphicAttrValueUtils> values;
    return measure(values->GetStartArrowhead(attributes), LineEnd::kStart) +
           measure(values->GetEndArrowhead(attributes), LineEnd::kEnd);
}

/// False for anything but a horizontal or vertical line.
bool IsCrushedLine(const UIDRef& item, const VoRect& before, const VoRect& after) {
    const auto line = Query<IGeometry>(item);
    const Utils<IPathInfoUtils> paths;
    const bool isHorizontal = paths->IsHorizontalLineItem(line);
    if (!isHorizontal && !paths->IsVerticalLineItem(line)) return false;
    const auto parent = Query<IGeometry>(GetParentRef(item));
    if (!parent) return false;

    const auto levelled = [&](const VoRect& bounds) { return isHorizontal ? bounds : Transposed(bounds); };
    const VoMatrix toParent = InnerToParentMatrix(line);
    const VoPoint arrowheads = MeasureArrowheads(item);
    const Rule rule{.path = levelled(line->GetPathBoundingBox(toParent)),
                    .stroke = levelled(line->GetStrokeBoundingBox(toParent)),
                    .parent = levelled(parent->GetStrokeBoundingBox()),
                    .arrowheads = isHorizontal ? arrowheads.x : arrowheads.y};
    return IsCrushed(rule, levelled(before), levelled(after));
}

/// Only containers that lie directly on a spread layer are looked into.
bool CrushesLineIn(const UIDRef& item, const ISetBoundingBoxCmdData& data, const VoRect& after) {
    const auto geometry = Query<IGeometry>(item);
    const auto hierarchy = Query<IHierarchy>(item);
    if (!geometry || !hierarchy || hierarchy->GetChildCount() == 0) return false;
    if (!Has(GetParentRef(item), IID_ISPREADLAYER)) return false;

    // Inner bounds stand in for every space but the pasteboard.
    const bool onPasteboard = data.GetCoordinateSpace().kind == Transform::CoordinateSpace::Kind::kPasteboard;
    const VoMatrix toSpace = onPasteboard ? InnerToPasteboardMatrix(geometry) : VoMatrix{};
    const VoRect before = geometry->GetBoundingBox(data.GetBoundsKind(), toSpace);
    return std::ranges::any_of(hierarchy->GetDescendents(IID_IGRAPHICFRAMEDATA, false),
                               [&](const UIDRef& member) { return IsCrushedLine(member, before, after); });
}

/// Refuses bounds that would crush a horizontal or vertical line inside a resized container.
class SetBoundingBoxChecker final : public CCommandChecker {
public:
    using CCommandChecker::CCommandChecker;

private:
    ErrorCode DoCheckCommand(const ICommand& command) const override {
        const auto* data = Sibling<ISetBoundingBoxCmdData>();
        if (!Verify(data, "Missing data in SetBoundingBoxChecker::DoCheckCommand()")) return kFailure;
        const UIDList& items = command.GetItemList();
        if (items.IsEmpty()) return kSuccess;
        if (std::ssize(data->GetBounds()) != items.Length()) return kInvalidBoundsError;

        const auto* limits = Sibling<IBoundsData>();
        if (!limits || limits->GetLimitFor(items.First()).mode == BoundsCheck::kNone) return kSuccess;
        for (int32_t i = 0; i < items.Length(); ++i) {
            if (CrushesLineIn(items.GetRef(i), *data, data->GetBounds()[i])) return kTooSmallError;
        }
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetBoundingBoxChecker, kSetBoundingBoxCheckerImpl);
