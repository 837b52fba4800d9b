/*
 * Draws a frame in the steps that `CShape::ProcessDrawShape` calls: fill, then content clipped to
 * the outline, then stroke. Colours, tints and pen settings come from the attribute owner and the
 * path from `IContentDrawing`, both on the same boss; fill and stroke are skipped when either is
 * missing. Each step saves the port state before it changes it, since its clip or pen must not
 * reach the next one.
 */
#include "host/items/CGraphicFrameShape.h"

#include <vector>

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/drawing/GraphicsData.h"
#include "host/drawing/IContentDrawing.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

constexpr VoReal kFullTint = 100;

/// The swatch's colour, thinned with paper; a tint below 0 is the full one. None for the None swatch.
std::optional<RGBColor> PaintOf(const IGraphicAttributeOwner& item, ClassID swatchClass, ClassID tintClass) {
    const auto color = Utils<ISwatchUtils>()->GetColor({GetDataBase(&item), *item.Get<UID>(swatchClass)});
    const VoReal tint = *item.Get<VoReal>(tintClass);
    if (!color || tint < 0 || tint >= kFullTint) return color;
    // Each component moves towards 1, which is white. At a tint of 50, 0.2 becomes 1 - 0.8 * 50 /
    // 100 = 0.6; at 0 the result is white.
    const auto thinned = [&](VoReal component) { return 1 - (1 - component) * tint / kFullTint; };
    return RGBColor{thinned(color->red), thinned(color->green), thinned(color->blue)};
}

/// Empty for a solid stroke.
std::vector<float> DashesOf(const IGraphicAttributeOwner& item) {
    if (item.Get<StrokeType>(kGraphicStyleStrokeLineImplAttrBoss)->kind != kDashedStrokeBoss) return {};
    const DashPattern dashes = *item.Get<DashPattern>(kDashValuesAttrBoss);
    constexpr float kUsualDash = 12;
    constexpr float kUsualGap = 4;
    // An empty result would mean a solid stroke, so a dashed one without lengths of its own gets
    // 12 on and 4 off.
    if (dashes.lengths.empty()) return {kUsualDash, kUsualGap};
    return {dashes.lengths.begin(), dashes.lengths.end()};
}

/// A stroke on one side of the outline is half of one twice as wide.
void SetUpPen(IGraphicsPort& port, const IContentDrawing& outline, StrokeMetrics stroke) {
    // Inset and outset are equal only for a centred stroke. An inside stroke of weight 4 is drawn
    // 8 wide, and the clip to the outline leaves the inner 4.
    const bool isOneSided = stroke.Inset() != stroke.Outset();
    port.SetLineWidth(isOneSided ? 2 * stroke.weight : stroke.weight);
    if (stroke.alignment == StrokeAlignment::kInside) {
        outline.ClipToOutline(port);
    } else if (stroke.alignment == StrokeAlignment::kOutside) {
        // `ClipOut` takes the port's current path, so the outline has to be added first.
        outline.AddOutline(port);
        port.ClipOut();
    }
}

}  // namespace

void CGraphicFrameShape::DrawShape_Fill(GraphicsData& graphics, DrawFlags) {
    const auto* attributes = Sibling<IGraphicAttributeOwner>();
    const auto* outline = Sibling<IContentDrawing>();
    const auto paint = attributes ? PaintOf(*attributes, kFillSwatchAttrBoss, kFillTintAttrBoss) : std::nullopt;
    if (!paint || !outline) return;
    const SavedPortState saved(graphics.port);
    graphics.port.SetRGBColor(*paint);
    outline->AddOutline(graphics.port);
    graphics.port.Fill();
}

void CGraphicFrameShape::DrawShape_Content(GraphicsData& graphics, DrawFlags flags) {
    if (Sibling<IHierarchy>()->GetChildCount() == 0) return;
    const SavedPortState saved(graphics.port);
    // Without an outline the children are still drawn, but not clipped.
    if (const auto* outline = Sibling<IContentDrawing>()) outline->ClipToOutline(graphics.port);
    DrawHierarchy(graphics, flags);
}

void CGraphicFrameShape::DrawShape_Stroke(GraphicsData& graphics, DrawFlags) {
    const auto* attributes = Sibling<IGraphicAttributeOwner>();
    const auto* outline = Sibling<IContentDrawing>();
    const StrokeMetrics stroke = GetStrokeMetrics(this);
    // A weight of zero has to stop here, as a line width of 0 would draw a hairline.
    if (!attributes || !outline || IsZero(stroke.weight)) return;

    IGraphicsPort& port = graphics.port;
    const SavedPortState saved(port);
    // Comes before any painting, because the clip it may set has to hold for both the gaps and the
    // dashes.
    SetUpPen(port, *outline, stroke);
    port.SetLineCap(*attributes->Get<LineCap>(kEndCapAttrBoss));
    port.SetLineJoin(*attributes->Get<LineJoin>(kEndJoinAttrBoss));
    port.SetMiterLimit(*attributes->Get<VoReal>(kMiterLimitAttrBoss));

    const auto paint = [&](const std::optional<RGBColor>& color, std::span<const float> dashes) {
        // The None swatch paints nothing, so a stroke can show its gaps without its dashes or the
        // reverse.
        if (!color) return;
        port.SetRGBColor(*color);
        port.SetDash(dashes);
        outline->AddOutline(port);
        port.Stroke();
    };
    const std::vector<float> dashes = DashesOf(*attributes);
    // The gap colour goes down first as a solid line, with no dashes, and the dashes are painted
    // over it. In the other order it would cover them.
    if (!dashes.empty()) paint(PaintOf(*attributes, kGapSwatchAttrBoss, kGapTintAttrBoss), {});
    paint(PaintOf(*attributes, kStrokeSwatchAttrBoss, kStrokeTintAttrBoss), dashes);
}

DEFINE_HOST_IMPLEMENTATION(CGraphicFrameShape);
