/*
 * Gives items a new reported scale by way of a command, after sorting out those that cannot take
 * it. The query and the change share one filter, so the query is true exactly when the change
 * would have something to process.
 */
#include "host/commands/CmdUtils.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/ITransform.h"
#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/TextScaleContext.h"
#include "pageitems/basic/geometry/StandOffs.h"
#include "pageitems/basic/transform/TransformFacade.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/IScaleObjectCmdData.h"

namespace {

/// Whether the frame holds a graphic, or a share of a threaded story, that may not be edited.
bool HasLockedContent(const UIDRef& item) {
    const auto frame = Query<IGraphicFrameData>(item);
    if (!frame) return false;
    const UID textUID = frame->GetTextContentUID();
    // Without text the lock is looked up on the item itself, and an empty frame has nothing to
    // protect.
    if (!textUID) return frame->HasContent() && IsEditLocked(item);

    const auto text = Query<ITextFrameAutoSizeData>(item.database, textUID);
    const auto thread = text ? text->QueryFrameList() : nullptr;
    // A lock on the frame list counts only when the story runs through several frames.
    return thread && thread->GetFrameCount() > 1 && IsEditLocked(thread);
}

bool CanTakeUpScale(const UIDRef& item) {
    const Utils<IPageItemTypeUtils> types;
    // States and locked content rule an item out before its kind is considered.
    if (types->HasStates(item) || HasLockedContent(item)) return false;
    if (types->IsTextFrame(item) || types->IsFrameTypeOneOrThree(item) || types->IsGroup(item)) return true;
    const auto frame = Query<IFrameType>(item);
    return (frame && (frame->IsUnassignedFrameKind() || frame->GetFrameType() == FrameType::kEmptyGraphic)) ||
           GetClass(item) == kPageBoss;
}

/// The items that have another scale than (x, y), and can be given that one.
UIDList CandidatesFor(const UIDList& items, VoReal x, VoReal y) {
    UIDList candidates = WithoutStandOffs(items);
    candidates.RemoveIf([&](const UIDRef& item) {
        const auto transform = Query<ITransform>(item);
        // An item without a transform, or locked in position, drops out silently.
        if (!transform || IsPositionLocked(transform)) return true;
        // The scales are compared exactly, so even a tiny difference leaves the item in the list.
        return (transform->GetItemScaleX() == x && transform->GetItemScaleY() == y) || !CanTakeUpScale(item);
    });
    return candidates;
}

}  // namespace

bool TransformFacade::CanRedefineScalingTo(const UIDList& items, VoReal x, VoReal y) const {
    return !CandidatesFor(items, x, y).IsEmpty();
}

ErrorCode TransformFacade::RedefineScalingTo(IScaleObject::ScaleContext* context, const UIDList& items, VoReal x,
                                             VoReal y) const {
    UIDList candidates = CandidatesFor(items, x, y);
    // Nothing to do is a success, so callers need not ask `CanRedefineScalingTo()` first.
    if (candidates.IsEmpty()) return kSuccess;

    // Declared outside the command expression, because the command data holds its address while
    // `Process()` runs.
    TextScaleContext ownContext(items.GetDataBase());
    return NewCommand(kRedefineScalingCmdBoss, std::move(candidates))
        .With<IScaleObjectCmdData>([&](IScaleObjectCmdData& data) {
            data.Set(x, y);
            data.SetScaleContext(context ? context : &ownContext);
        })
        .Process();
}
