/*
 * Finds the object that holds a frame's text, walks everything below it, and draws the anchored
 * objects waiting in the lists it meets there. Each list is emptied once drawn, so the next
 * drawing starts afresh.
 */
#include "host/drawing/IAdornmentShape.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IDeferredAnchoredObjectList.h"
#include "host/text/ITextFlowUtils.h"
#include "host/text/ITextOnPathData.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// The object below which the item's text lies; nil without text.
InterfacePtr<IHierarchy> QueryTextHolder(const IGraphicFrameData& frame) {
    // The frame's own text content comes first; text on a path is looked for only without it.
    if (frame.GetTextContentUID()) return Query<IHierarchy>(&frame);
    const auto path = Query<ITextOnPathData>(&frame);
    return path ? Query<IHierarchy>(GetDataBase(path), path->GetTextOnPathUID()) : nullptr;
}

void DrawAndClear(IDeferredAnchoredObjectList& list, GraphicsData& graphics, DrawFlags flags) {
    // By index, here and below: drawing an object may change what is being walked.
    for (std::size_t index = 0; index < list.GetEntries().size(); ++index) {
        // The entry is copied, as drawing may add to the list and so move its storage.
        const auto [object, context] = list.GetEntries()[index];
        const auto anchored = Query<IAnchoredObjectData>(object);
        // An entry that is not inline is reported and skipped, and is then cleared with the
        // others.
        if (Verify(anchored && anchored->GetPosition() == AnchoredPosition::kInline,
                   "bad anchored object in draw-on-top adornment")) {
            Utils<ITextFlowUtils>()->DrawAnchoredObject(graphics, flags, *anchored, context);
        }
    }
    // Comes after the loop, which reads the size anew on each turn, so entries added during
    // drawing are drawn too.
    list.Clear();
}

void DrawDeferredAnchoredObjects(const IHierarchy& start, GraphicsData& graphics, DrawFlags flags) {
    // The start object's own list is not looked at, only those below it. A child's list is drawn
    // before those of its children.
    for (int32_t index = 0; index < start.GetChildCount(); ++index) {
        const auto child = start.QueryChild(index);
        if (const auto list = Query<IDeferredAnchoredObjectList>(child)) DrawAndClear(*list, graphics, flags);
        DrawDeferredAnchoredObjects(*child, graphics, flags);
    }
}

/// Draws the anchored objects that a frame's text left for later, so that they come out on top of it.
class DeferredAnchoredObjectAdornment final : public CAdornmentShape {
public:
    using CAdornmentShape::CAdornmentShape;

    AdornmentDrawOrder GetDrawOrderBits() const override { return AdornmentDrawOrder::kAfterContent; }

private:
    void Draw(IShape* item, AdornmentDrawOrder, GraphicsData& graphics, DrawFlags flags) override {
        const auto frame = Query<IGraphicFrameData>(item);
        if (!Verify(frame, "DeferredAnchoredObjectAdornment::Draw() no GraphicFrameData?")) return;
        if (const auto holder = QueryTextHolder(*frame)) DrawDeferredAnchoredObjects(*holder, graphics, flags);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(DeferredAnchoredObjectAdornment, kDeferredAnchoredObjectAdornmentImpl);
