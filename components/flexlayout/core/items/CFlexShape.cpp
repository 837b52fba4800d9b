/*
 * Draws a flex frame's content, after offering the job to others.
 */
#include "host/drawing/GraphicsData.h"
#include "host/drawing/IContentDrawing.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/items/CGraphicFrameShape.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"

namespace {

/// A frame whose children another module may draw in its place.
class CFlexShape final : public CGraphicFrameShape {
public:
    using CGraphicFrameShape::CGraphicFrameShape;

private:
    void DrawShape_Content(GraphicsData& graphics, DrawFlags flags) override {
        // Saved before the clip is set, so that the clip does not reach what is drawn after this
        // frame.
        const SavedPortState saved(graphics.port);
        // A taker replaces the whole step: neither the clip, the children nor the `kAfterContent`
        // offer follows.
        if (graphics.Offer(DrawEvent::kBeforeContent, this, flags)) return;
        if (const auto* outline = Sibling<IContentDrawing>()) outline->ClipToOutline(graphics.port);
        DrawHierarchy(graphics, flags);
        graphics.Offer(DrawEvent::kAfterContent, this, flags);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(CFlexShape, kCFlexShapeImpl);
