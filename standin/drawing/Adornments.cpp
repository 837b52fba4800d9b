/*
 * Puts a saved port state around the drawing of adornments and handle shapes. The public calls
 * save the state and pass on to `Draw` or `DrawHandles`, which the subclasses implement, so a
 * subclass need not save it itself. The blank classes draw nothing, but still report a draw order.
 */
#include "host/drawing/GraphicsData.h"
#include "host/drawing/IAdornmentHandleShape.h"
#include "host/drawing/IAdornmentShape.h"
#include "objectmodel/HostImplementation.h"

void CAdornmentShape::DrawAdornment(IShape* item, AdornmentDrawOrder order, GraphicsData& graphics, DrawFlags flags) {
    // Needs a name: an unnamed temporary would end before `Draw` runs, and the adornment's changes
    // to the port would reach whatever is drawn next.
    const SavedPortState saved(graphics.port);
    Draw(item, order, graphics, flags);
}

void CAdornmentHandleShape::DrawAdornmentHandleShape(IVoUnknown* item, HandleDrawOrder order, GraphicsData& graphics,
                                                     IConcreteSelection* selection, DrawFlags flags) {
    const SavedPortState saved(graphics.port);
    DrawHandles(item, order, graphics, selection, flags);
}

namespace {

/// The host's own badges and handles belong to its windows. The stand-in has none, so they only hold their places in
/// the items' lists.
class BlankAdornment final : public CAdornmentShape {
public:
    using CAdornmentShape::CAdornmentShape;

    // The last order that `CShape::ProcessDrawShape` goes through, after the stroke.
    AdornmentDrawOrder GetDrawOrderBits() const override { return AdornmentDrawOrder::kTopmost; }

private:
    void Draw(IShape*, AdornmentDrawOrder, GraphicsData&, DrawFlags) override {}
};

class BlankHandleAdornment final : public CAdornmentHandleShape {
public:
    using CAdornmentHandleShape::CAdornmentHandleShape;

    HandleDrawOrder GetDrawOrderBits() const override { return HandleDrawOrder::kAfterHandles; }

private:
    void DrawHandles(IVoUnknown*, HandleDrawOrder, GraphicsData&, IConcreteSelection*, DrawFlags) override {}
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(BlankAdornment);
DEFINE_HOST_IMPLEMENTATION(BlankHandleAdornment);
