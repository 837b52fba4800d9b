#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/IMasterOverrideable.h"
#include "host/document/IPageList.h"
#include "host/drawing/IAdornmentShape.h"
#include "host/drawing/LayoutView.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/adornments/FrameEdges.h"
#include "pageitems/basic/adornments/OversetMarker.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/flexlayout/IFlexSelectionUtils.h"
#include "pageitems/paths/IPathUtils.h"

namespace {

bool HasText(const IGraphicFrameData& frame) { return bool(frame.GetTextContentUID()); }

bool IsPaint(std::optional<UID> swatch, IDataBase* database) {
    return swatch && *swatch && *swatch != Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
}

bool HasPaintedStroke(const IVoUnknown& item) {
    const auto attributes = Query<IGraphicAttributeOwner>(&item);
    return IsPaint(Utils<IGraphicAttrValueUtils>()->GetStrokeSwatch(attributes), GetDataBase(&item));
}

bool HasVisiblePaint(const IVoUnknown& item) {
    const auto attributes = Query<IGraphicAttributeOwner>(&item);
    return IsPaint(Utils<IGraphicAttrValueUtils>()->GetFillSwatch(attributes), GetDataBase(&item)) ||
           HasPaintedStroke(item);
}

bool ShowsNothingOfItsOwn(const IGraphicFrameData& frame) {
    const bool isEmpty = HasText(frame) ? Utils<IFrameContentUtils>()->IsFrameTypeFive(&frame)
                                        : GetChildren(GetUIDRef(&frame)).IsEmpty();
    return isEmpty && !HasVisiblePaint(frame);
}

bool IsThumbnail(const GraphicsData& graphics) {
    const auto view = Query<IViewDisplaySetting>(graphics.view);
    return view && view->GetDisplaySetting() == DisplaySetting::kThumbnail;
}

bool IsOnMaster(const IHierarchy* item) { return item && Has(item->QueryRoot(), IID_IMASTERSPREAD); }

/// Of an item of a master: whether it shows through on a page of the document, where it cannot be overridden.
bool IsOutOfReachOnPage(const IHierarchy& item) {
    const auto overrideable = Query<IMasterOverrideable>(&item);
    if (!Verify(overrideable, "masterOverrideable != nil") || !overrideable->ForbidsOverride()) return false;
    const auto pages = Query<IPageList>(GetRootRef(GetDataBase(&item)));
    return pages && pages->GetPageIndex(Utils<ILayoutPageUtils>()->GetItemPageUID(&item)) >= 0;
}

FlexSelectionState FlexStateOf(const IHierarchy* item, const IVoUnknown* view) {
    const Utils<IFlexLayoutUtils> layout;
    const Utils<IFlexSelectionUtils> selection;
    if (!view || !layout || !selection || !layout->QueryRootFlexContainer(item)) return FlexSelectionState::kSelected;
    return selection->GetFlexSelectionState(item, view);
}

bool StrokeStandsForEdge(const IVoUnknown& item, const GraphicsData& graphics) {
    return graphics.options->Get(DrawOption::kStrokeAsEdge) != 0 && Has<IScreenPort>(&graphics.port) &&
           HasPaintedStroke(item);
}

bool IsEmptyGraphicFrame(const IVoUnknown& item) {
    const auto type = Query<IFrameType>(&item);
    return type && type->IsGraphicFrameKind() && type->IsEmptyFrame();
}

/// A line or an open path has no inside, unless it was made a frame.
bool HasEdge(const IGraphicFrameData& frame) {
    if (HasText(frame) || frame.IsGraphicFrame()) return true;
    const auto path = Query<IPathGeometry>(&frame);
    return !Utils<IPathUtils>()->HasOpenPath(path) && !Utils<IPathUtils>()->IsLinePath(path);
}

void DrawEdgesIfWanted(const IGraphicFrameData& frame, GraphicsData& graphics, DrawFlags flags) {
    if (IsThumbnail(graphics) && HasAny(flags, DrawFlags::kPreview) && !ShowsNothingOfItsOwn(frame)) return;

    const auto hierarchy = Query<IHierarchy>(&frame);
    const bool isOnMaster = IsOnMaster(hierarchy);
    if (isOnMaster && IsOutOfReachOnPage(*hierarchy)) return;

    const FlexSelectionState flexState = FlexStateOf(hierarchy, graphics.view);
    if (flexState == FlexSelectionState::kUnrelated || StrokeStandsForEdge(frame, graphics)) return;

    const EdgeLine line = isOnMaster ? EdgeLine::kDotted : EdgeLine::kSolid;
    if (IsEmptyGraphicFrame(frame)) DrawFrameDiagonals(graphics, frame, line);
    if (!HasEdge(frame)) return;
    if (flexState == FlexSelectionState::kChildSelected) {
        DrawFlexChildSelectedOutline(graphics, frame);
    } else {
        DrawFrameEdges(graphics, frame, HasText(frame), line);
    }
}

/// The aids that show a frame on screen: its edge, the cross through an empty one, and the overset marker.
class GraphicFrameEdgesAdornment final : public CAdornmentShape {
public:
    using CAdornmentShape::CAdornmentShape;

    AdornmentDrawOrder GetDrawOrderBits() const override { return AdornmentDrawOrder::kAfterShape; }

private:
    void Draw(IShape* item, AdornmentDrawOrder, GraphicsData& graphics, DrawFlags flags) override {
        const auto frame = Query<IGraphicFrameData>(item);
        if (!Verify(frame, "GraphicFrameEdgesAdornment::Draw() no GraphicFrameData?")) return;
        if (!graphics.options || graphics.options->Get(DrawOption::kMaskOnly) != 0) return;
        if (HasAny(flags, DrawFlags::kPrinting)) return;

        if (HasAny(flags, DrawFlags::kFrameEdges)) DrawEdgesIfWanted(*frame, graphics, flags);

        if (HasAny(flags, DrawFlags::kPreview) || !graphics.viewPort || IsThumbnail(graphics)) return;
        if (HasText(*frame)) {
            DrawOversetMarker(graphics, *frame);
        } else {
            DrawTextOnPathOversetMarker(graphics, *frame);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GraphicFrameEdgesAdornment, kGraphicFrameEdgesAdornmentImpl);
