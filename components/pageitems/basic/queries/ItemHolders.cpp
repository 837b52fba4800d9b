/*
 * Finds the frame or story that holds an item, and leaves it to the caller to test whether that
 * holder is locked.
 */
#include "pageitems/basic/queries/ItemHolders.h"

#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/text/ITextLookupUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/queries/IPageItemUtils.h"

InterfacePtr<IGraphicFrameData> QueryEnclosingFrame(AnyItem item) {
    const auto hierarchy = Query<IHierarchy>(item);
    const auto parent = hierarchy ? hierarchy->QueryParent() : nullptr;
    // The search starts at the parent, so an item that is itself a frame is not its own answer.
    return parent ? parent->QueryNearest<IGraphicFrameData>() : nullptr;
}

InterfacePtr<IGraphicFrameData> QueryLockingFrame(AnyItem item) {
    const auto frame = QueryEnclosingFrame(item);
    return frame && Utils<IPageItemTypeUtils>()->IsOutsideTextFlow(item) ? frame : nullptr;
}

InterfacePtr<ITextModel> QueryLockingStory(AnyItem item) {
    // Without this check the search below would assert for an ordinary item, whose root has no
    // `IPlacedItemAdapter`.
    if (!Utils<IPageItemTypeUtils>()->IsInlineOrInPlacedItem(item)) return nullptr;
    const auto frame = Utils<IPageItemUtils>()->QueryPlacedItemParentPageItem(item);
    const auto text = Utils<ITextLookupUtils>()->QueryTextContent(frame);
    return text ? text->QueryTextModel() : nullptr;
}
