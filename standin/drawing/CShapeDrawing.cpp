/*
 * Draws an item and everything below it. `Draw` decides whether the item shows, puts its matrix on
 * the port and calls `ProcessDrawShape`, which runs fill, content and stroke with adornments in
 * between. The default content step calls `Draw` on each child, so matrices add up on the way down
 * and the saved port state takes them off again on the way back.
 */
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/drawing/GraphicsData.h"
#include "host/drawing/IAdornmentShape.h"
#include "host/geometry/ITransform.h"
#include "host/items/CShape.h"
#include "host/items/IHierarchy.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"

namespace {

bool IsNonprinting(const IShape& item) {
    const auto attributes = Query<IGraphicAttributeOwner>(&item);
    // An item without attributes, or with no value for this one, counts as printing.
    return attributes && attributes->Get<bool>(kNonprintingAttrBoss) == true;
}

/// Those of the draw orders from `first` to `last`.
void DrawAdornments(IShape& item, AdornmentDrawOrder first, AdornmentDrawOrder last, GraphicsData& graphics,
                    DrawFlags flags) {
    const auto list = Query<IPageItemAdornmentList>(&item);
    if (!list || list->GetAdornmentCount() == 0) return;
    // Each draw order is one bit, and the shift moves to the next: from 4 to 16 it visits 4, 8 and
    // 16. `first` must not be 0, which no shift would change.
    for (auto bit = static_cast<int32_t>(first); bit <= static_cast<int32_t>(last); bit <<= 1) {
        const auto order = static_cast<AdornmentDrawOrder>(bit);
        const auto adornments = list->CreateAdornmentIterator(order, false);
        while (const auto adornment = Query<IAdornmentShape>(adornments->GetNext())) {
            adornment->DrawAdornment(&item, order, graphics, flags);
        }
    }
}

std::vector<InterfacePtr<IShape>> ChildShapes(const IShape& item) {
    return ItemsWith<IShape>(GetChildren(GetUIDRef(&item)));
}

}  // namespace

void CShape::Draw(GraphicsData& graphics, DrawFlags flags) {
    // Leaves out the children too, since they are drawn from the content step.
    if (HasAny(flags, DrawFlags::kPrinting | DrawFlags::kPreview) && IsNonprinting(*this)) return;
    // When the offer is taken, nothing of the item or its children is drawn here. It comes before
    // the matrix, so the port is still in the parent's coordinates.
    if (graphics.Offer(DrawEvent::kBeforeShape, this, flags)) return;
    const SavedPortState saved(graphics.port);
    if (const auto* transform = Sibling<ITransform>()) graphics.port.Concatenate(transform->GetInnerToParentMatrix());
    ProcessDrawShape(graphics, flags);
}

// Visits an item before its children. Unlike `Draw` it skips no item and offers no events.
void CShape::IterateShapeDrawOrder_(const Visitor& visit) {
    visit(*this);
    for (const auto& child : ChildShapes(*this)) child->IterateShapeDrawOrder_(visit);
}

void CShape::ProcessDrawShape(GraphicsData& graphics, DrawFlags flags) {
    using enum AdornmentDrawOrder;
    // The four ranges follow the bit order of the draw orders, so a new order needs a bit that
    // falls inside the range where it should be drawn.
    DrawAdornments(*this, kBeforeShape, kBeforeFill, graphics, flags);
    DrawShape_Fill(graphics, flags);
    DrawAdornments(*this, kAfterFill, kBeforeContent, graphics, flags);
    DrawShape_Content(graphics, flags);
    DrawAdornments(*this, kAfterContent, kBeforeStroke, graphics, flags);
    DrawShape_Stroke(graphics, flags);
    DrawAdornments(*this, kAfterStroke, kTopmost, graphics, flags);
}

void CShape::DrawShape_Fill(GraphicsData&, DrawFlags) {}
// An override that still wants the children has to call `DrawHierarchy` itself, as
// `CGraphicFrameShape` does after clipping.
void CShape::DrawShape_Content(GraphicsData& graphics, DrawFlags flags) { DrawHierarchy(graphics, flags); }
void CShape::DrawShape_Stroke(GraphicsData&, DrawFlags) {}

void CShape::DrawHierarchy(GraphicsData& graphics, DrawFlags flags) const {
    for (const auto& child : ChildShapes(*this)) child->Draw(graphics, flags);
}
