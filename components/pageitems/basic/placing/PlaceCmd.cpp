#include "pageitems/basic/placing/PlaceCmd.h"

#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"

void PlaceCmd::Do() {
    if (IsDone()) return;
    const UIDRef item{Destination().database, Request().GetItemToPlace()};
    if (!Has<IHierarchy>(item)) return Fail();
    CmdUtils::AbortableSequence sequence;
    Fail(sequence.EndOrAbort(Place(item)));
}

ErrorCode PlaceCmd::Reparent(const UIDRef& item, const UIDRef& parent) {
    const auto child = Query<IHierarchy>(item);
    if (const auto oldParent = child->QueryParent()) oldParent->Remove(child);
    const auto newParent = Query<IHierarchy>(parent);
    return newParent && newParent->Add(child) == kSuccess ? kSuccess : kFailure;
}
