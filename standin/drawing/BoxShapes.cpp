/*
 * Draws the paper of a page and the box of a placed graphic. Each class overrides only the
 * `CShape` steps it needs and takes its rectangle from the geometry on the same boss. The
 * rectangle stays in the item's inner coordinates, because `CShape::Draw` has already put the
 * item's matrix on the port.
 */
#include "host/drawing/GraphicsData.h"
#include "host/geometry/IGeometry.h"
#include "host/items/CShape.h"
#include "objectmodel/HostImplementation.h"
#include "placing/PlacedPictures.h"

namespace {

// Saves the port state itself, so the colour does not carry over to later drawing, such as the
// page's content.
void FillBox(IGraphicsPort& port, const VoRect& box, const RGBColor& color) {
    const SavedPortState saved(port);
    port.SetRGBColor(color);
    port.AddRectangle(box);
    port.Fill();
}

/// White paper, with a hairline around it except in print.
class PageShape final : public CShape {
public:
    using CShape::CShape;

private:
    void DrawShape_Fill(GraphicsData& graphics, DrawFlags) override { FillBox(graphics.port, Paper(), kWhiteColor); }

    void DrawShape_Stroke(GraphicsData& graphics, DrawFlags flags) override {
        if (HasAny(flags, DrawFlags::kPrinting)) return;
        const SavedPortState saved(graphics.port);
        graphics.port.SetRGBColor(kBlackColor);
        // Width 0 asks for the hairline, not for no line.
        graphics.port.SetLineWidth(0);
        graphics.port.AddRectangle(Paper());
        graphics.port.Stroke();
    }

    VoRect Paper() const { return Sibling<IGeometry>()->GetPathBoundingBox(); }
};

/// A graphic shows its pixels when the document keeps them, and otherwise a grey box.
class PlacedGraphicShape final : public CShape {
public:
    using CShape::CShape;

private:
    // Replaces the default step, which draws the children, so children of a graphic are not drawn.
    void DrawShape_Content(GraphicsData& graphics, DrawFlags) override {
        constexpr RGBColor kGrey{0.75, 0.75, 0.75};
        const auto* geometry = Sibling<IGeometry>();
        if (!geometry) return;
        if (const auto pixels = PlacedPictures::PixelsOf(GetUIDRef(this))) {
            graphics.port.DrawPicture(*pixels, geometry->GetPathBoundingBox());
        } else {
            FillBox(graphics.port, geometry->GetPathBoundingBox(), kGrey);
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PageShape);
DEFINE_HOST_IMPLEMENTATION(PlacedGraphicShape);
