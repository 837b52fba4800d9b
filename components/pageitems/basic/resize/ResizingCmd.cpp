/*
 * Wraps a change of bounds in two rounds of broadcasts. When a page is among the items and the
 * preference says that items do not follow it, layout adjustment is paused from before the first
 * round until the one sent once the command is done.
 */
#include "pageitems/basic/resize/ResizingCmd.h"

#include "host/document/IDocument.h"
#include "host/items/ItemIDs.h"
#include "pageitems/basic/support/Broadcast.h"

namespace {

bool ItemsIgnorePageSize(IDataBase* database) {
    // Without the preference there is no pause.
    const auto itemsFollow = Query<IBoolData>(GetWorkspaceRef(database), IID_ILAYOUTADJUSTMENTPREFS);
    return itemsFollow && !itemsFollow->Get();
}

}  // namespace

void ResizingCmd::AnnounceResize() {
    resizesPage_ = std::ranges::any_of(Items(), [](const UIDRef& item) { return GetClass(item) == kPageBoss; });
    if (resizesPage_ && ItemsIgnorePageSize(GetTarget())) pause_.emplace(GetTarget());
    DoNotify();
}

void ResizingCmd::DoNotify() {
    if (resizesPage_) Broadcast(*this, kItemsResizedChange, IID_IPAGESIZE_CHANGE, ChangedItems(Items()));
    Broadcast(*this, kItemsResizedChange, IID_IGEOMETRY_CHANGE);
    if (IsDone()) pause_.reset();
}
