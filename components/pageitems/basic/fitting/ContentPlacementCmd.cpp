/*
 * Drives the commands that place content in a frame: each item's transform and its parent's
 * geometry go to the subclass's Place, and the resulting matrix is then checked.
 */
#include "pageitems/basic/fitting/ContentPlacementCmd.h"

#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/fitting/IFrameContentFacade.h"

void ContentPlacementCmd::Do() {
    DoNotify();
    for (const UIDRef item : Items()) {
        const auto content = Query<ITransform>(item);
        const auto frame = Query<IGeometry>(GetParentRef(item));
        if (!content || !frame || !Has<IGeometry>(item)) continue;
        // An error code other than success converts to true, so the branch is taken on failure.
        if (const ErrorCode error = Place(*content, *frame)) return Fail(error);
        // A frame far out on the pasteboard can give its content a place beyond what a real holds.
        if (!content->GetInnerToParentMatrix().IsFinite()) return Fail(kTooLargeError);
    }
}

void ContentPlacementCmd::DoNotify() { Broadcast(*this, IID_ITRANSFORM_CHANGE); }

FrameFittingOptions ContentPlacementCmd::OptionsOf(const IGeometry& frame) {
    // The facade is asked first whether options apply; frames that yield none get a
    // default-constructed set.
    const Utils<Facade::IFrameContentFacade> facade;
    const UIDList frames = GetUIDRef(&frame);
    if (!facade->CanApplyFrameFittingOptions(frames)) return {};
    return facade->GetFrameFittingOptions(frames).value_or(FrameFittingOptions{});
}
