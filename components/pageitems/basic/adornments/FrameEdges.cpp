/*
 * Draws the edges, the diagonals and the flex selection outline of a frame as hairlines, in a
 * colour taken from a service or a layer. Each of the three drawing functions works under a
 * SavedPortState, picks the colour, builds a path and strokes it. Dashes are divided by the zoom,
 * so that they look the same at every scale.
 */
#include "pageitems/basic/adornments/FrameEdges.h"

#include <array>

#include "host/document/ILayerColorUtils.h"
#include "host/document/ILayerUtils.h"
#include "host/drawing/IContentDrawing.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IInlineData.h"
#include "host/text/IMultiColumnTextFrame.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextUtils.h"
#include "host/text/TextFrameAids.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

constexpr VoReal kDotSpacing = 4;  ///< In pixels.
constexpr VoReal kFlexDash = 2;    ///< In units of the device, as is the gap.
constexpr VoReal kFlexGap = 4;

VoReal ZoomOf(const IViewPort* viewPort) { return viewPort ? viewPort->GetTransform().GetXScale() : 1; }

/// A dash without length, with round caps, is a dot.
void SetDottedStroke(IGraphicsPort& port, const IViewPort* viewPort) {
    // Turns the spacing on the screen into units of the port. At zoom 2 with a resolution factor
    // of 2 there are 4 pixels to a unit, so dots 4 pixels apart lie 1 unit apart.
    const auto pixelsPerUnit = static_cast<float>(ZoomOf(viewPort) * (viewPort ? viewPort->GetResolutionFactor() : 1));
    port.SetDash(std::array{0.0f, static_cast<float>(kDotSpacing / pixelsPerUnit)});
    port.SetLineCap(LineCap::kRound);
    port.SetLineJoin(LineJoin::kRound);
    port.SetMiterLimit(1);
}

void StrokeHairline(GraphicsData& graphics, EdgeLine line) {
    graphics.port.SetLineWidth(0);
    if (line == EdgeLine::kDotted) {
        SetDottedStroke(graphics.port, graphics.viewPort);
    } else {
        // A dash set on the port earlier would otherwise show in the solid line.
        graphics.port.SetDash({});
    }
    graphics.port.Stroke();
}

UIDRef LayerOf(const UIDRef& item) {
    return {item.database, Utils<ILayerUtils>()->GetLayerUID(Query<IHierarchy>(item))};
}

/// Without a layer, or a colour for it, the port keeps the one it has.
void SetLayerColor(IGraphicsPort& port, const UIDRef& spreadLayer) {
    if (const auto color = Utils<ILayerColorUtils>()->GetLayerColor(spreadLayer)) port.SetRGBColor(*color);
}

/// An anchored item lies on no layer, and takes its colour from the frame that shows its anchor.
UIDRef SourceOfColor(const IVoUnknown& frame) {
    // Only an inline item needs its anchor looked up. One without anchor data serves as its own
    // source, like any other frame.
    if (!Utils<IPageItemTypeUtils>()->IsInline(&frame)) return GetUIDRef(&frame);
    const auto anchor = Query<IInlineData>(Query<IHierarchy>(&frame)->QueryRoot());
    if (!anchor) return GetUIDRef(&frame);
    return GetUIDRef(Utils<ITextUtils>()->QueryFrameOfColumn(anchor->QueryTextFrame()));
}

void SetEdgeColor(IGraphicsPort& port, const IVoUnknown& frame, bool hasText) {
    const UIDRef source = SourceOfColor(frame);
    // The service is asked only for frames with text. When it is missing or names no colour, the
    // layer's colour is used.
    const auto service = hasText ? QuerySession<IFrameColorService>() : nullptr;
    if (const auto color = service ? service->GetEdgeColor(source) : std::nullopt) {
        port.SetRGBColor(*color);
    } else {
        SetLayerColor(port, LayerOf(source));
    }
}

bool IsEdgeCoveredByGrid(const IVoUnknown& frame) {
    const auto content = Query<IHierarchy>(&frame)->QueryChild(0);
    const auto grid = Query<IFrameGridData>(content);
    const auto inset = Query<ITextInset>(&frame);
    // Each condition that fails means that the edge is drawn: the grid hides it only when it is
    // shown and the text inset is flush with the outline.
    if (!grid || !inset || !inset->IsFlushWithOutline() || !grid->IsGridShown()) return false;

    const auto text = Query<ITextFrameAutoSizeData>(content);
    const auto story = Query<IMultiColumnTextFrame>(text ? text->QueryFrameList() : nullptr);
    return story && story->HasFrameGrid();
}

}  // namespace

void DrawFrameEdges(GraphicsData& graphics, const IVoUnknown& frame, bool hasText, EdgeLine line) {
    const auto outline = Query<IContentDrawing>(&frame);
    if (!outline || (hasText && IsEdgeCoveredByGrid(frame))) return;

    const SavedPortState saved(graphics.port);
    const ScopedAntiAliasing crisp(graphics.viewPort, AntiAliasing::kOff);
    SetEdgeColor(graphics.port, frame, hasText);
    // This only adds the path; StrokeHairline sets the width and the dash and then strokes it.
    outline->AddOutline(graphics.port);
    StrokeHairline(graphics, line);
}

void DrawFrameDiagonals(GraphicsData& graphics, const IVoUnknown& frame, EdgeLine line) {
    const auto geometry = Query<IGeometry>(&frame);
    if (!geometry) return;

    IGraphicsPort& port = graphics.port;
    const SavedPortState saved(port);
    const ScopedAntiAliasing crisp(graphics.viewPort, AntiAliasing::kOff);
    // The diagonals join the corners of the bounding box, which lie outside an outline such as an
    // ellipse, so the clip must be in place before they are stroked.
    if (const auto outline = Query<IContentDrawing>(&frame)) outline->ClipToOutline(port);

    const UIDRef layer = LayerOf(SourceOfColor(frame));
    Verify(GetDataBase(&frame), "Nil Database!!!");
    Verify(layer.uid, "Current layer is Invalid!");
    SetLayerColor(port, layer);

    const VoRect bounds = geometry->GetPathBoundingBox();
    // Both diagonals go into one path, each with its own MoveTo, so that a single stroke draws
    // them.
    port.NewPath();
    port.MoveTo(bounds.LeftTop());
    port.LineTo(bounds.RightBottom());
    port.MoveTo(bounds.RightTop());
    port.LineTo(bounds.LeftBottom());
    StrokeHairline(graphics, line);
}

void DrawFlexChildSelectedOutline(GraphicsData& graphics, const IVoUnknown& frame) {
    const auto outline = Query<IContentDrawing>(&frame);
    if (!outline) return;

    IGraphicsPort& port = graphics.port;
    const SavedPortState saved(port);
    // The colour comes from the frame's own layer, without the detour by an anchor that the other
    // two functions take.
    SetLayerColor(port, LayerOf(GetUIDRef(&frame)));
    SetDashedHairline(graphics);
    outline->AddOutline(port);
    port.Stroke();
}

// Leaves the colour and the stroke to the caller, and its settings stay on the port. At zoom 2 the
// dash of 2 and the gap of 4 become 1 and 2 units, which the port's scale brings back to 2 and 4.
void SetDashedHairline(GraphicsData& graphics) {
    const VoReal zoom = ZoomOf(graphics.viewPort);
    graphics.port.SetLineWidth(0);
    graphics.port.SetDash(std::array{static_cast<float>(kFlexDash / zoom), static_cast<float>(kFlexGap / zoom)});
}
