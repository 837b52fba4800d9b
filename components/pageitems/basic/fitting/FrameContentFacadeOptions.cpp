/*
 * Reads, stores, applies and clears the fitting options of frames. Reading, storing and applying
 * first expand the selection to the items that carry attributes, and placed graphics lead to their
 * parent frame, where the options are kept. Reading merges what it finds into one struct. Applying
 * instead keeps differing options apart, by grouping neighbouring frames with equal options into
 * batches and fitting each batch in turn. Storing and clearing run in abortable sequences, so an
 * error partway reaches the sequence and not just the caller.
 */
#include <algorithm>
#include <ranges>

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/SessionState.h"
#include "pageitems/basic/fitting/FittingAttributes.h"
#include "pageitems/basic/fitting/FrameContentFacade.h"
#include "pageitems/basic/fitting/Frames.h"
#include "pageitems/fitting/FittingCmdData.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/Locks.h"

namespace {

/// The items that attributes apply to, with groups expanded; or else the only item, whatever it is.
UIDList AttributeCarriers(const UIDList& items) {
    const UIDList carriers = Utils<IGraphicAttributeUtils>()->ExpandItemList(items);
    // Several items that expand to nothing give an empty list; only a single item is passed
    // through as it is.
    return carriers.IsEmpty() && items.Length() == 1 ? items : carriers;
}

// These can store options though they are not frames and have no content to fit.
bool IsWorkspaceOrStyle(const UIDRef& item) {
    return Has<IWorkspace>(item) || Has(item, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST);
}

// For these items the options are read from and written to the parent.
bool KeepsOptionsOnItsFrame(const UIDRef& item) {
    const Utils<IPageItemTypeUtils> types;
    return types->IsPlacedGraphic(item) || types->IsMediaContent(item);
}

bool HasNoOptions(const UIDRef& item) {
    const Utils<IPageItemTypeUtils> types;
    // A frame without content drawing has no options, but an item that is no frame at all passes
    // this test, which leaves workspaces and styles in play.
    if (Has<IGraphicFrameData>(item) && !Has(item, IID_ICONTENTDRAWING)) return true;
    return HoldsText(item) || types->IsGroup(item) || types->IsFormField(item);
}

bool CanApplyOptionsTo(const UIDRef& item) {
    const Utils<IPageItemTypeUtils> types;
    if (!Has<IGraphicFrameData>(item)) {
        const UIDRef frame = GetParentRef(item);
        // An item that is not a frame is judged by its parent, which must hold items and be no
        // form field. The lock that counts is the item's own, since the item is what would move.
        return HoldsItems(frame) && !types->IsFormField(frame) && !IsPositionLocked(item);
    }
    if (types->IsFormField(item)) return false;
    // An empty frame qualifies by its content drawing alone, as there is no child whose lock could
    // matter.
    if (!HoldsContent(item)) return Has(item, IID_ICONTENTDRAWING);
    return !HoldsText(item) && (SessionIgnoresPositionLocks() || !IsPositionLocked(FirstChild(item)));
}

/// Names nothing unless the item is a frame around exactly one item.
UIDRef SoleContent(const UIDRef& item) {
    // With two or more children no single one can be fitted, so the reference is empty and callers
    // test its uid.
    return HoldsItems(item) && Query<IHierarchy>(item)->GetChildCount() == 1 ? FirstChild(item) : UIDRef{};
}

/// Frames that are fitted by the same options, and their content.
struct Batch {
    FrameFittingOptions options;
    UIDList frames{};
    UIDList contents{};
};

}  // namespace

bool FrameContentFacade::CanApplyFrameFittingOptions(const UIDList& items) const {
    const UIDList carriers = AttributeCarriers(items);
    return std::ranges::any_of(carriers, CanApplyOptionsTo) || IsWorkspaceOrStyle(carriers.First());
}

std::optional<FrameFittingOptions> FrameContentFacade::GetFrameFittingOptions(const UIDList& items) const {
    const UIDList carriers = AttributeCarriers(items);
    std::optional<FrameFittingOptions> merged;
    for (const UIDRef item : carriers | std::views::reverse) {
        if (HasNoOptions(item)) continue;
        auto owner = Query<IGraphicAttributeOwner>(KeepsOptionsOnItsFrame(item) ? GetParentRef(item) : item);
        // The graphic defaults stand in only for a single item. Among several, an item without
        // attributes is passed over, so that defaults do not turn the merged fields mixed.
        if (!owner && carriers.Length() == 1) {
            owner = Utils<IGraphicAttributeUtils>()->QueryGraphicDefaults<IGraphicAttributeOwner>(item.database);
        }
        if (!owner) continue;

        // The first owner found sets the fields, and later ones can only make them mixed. Two
        // frames that differ just in fitting type give a mixed type and keep their common crops.
        if (merged) {
            MergeFrameFittingOptions(*merged, ReadFittingOptions(*owner));
        } else {
            merged = ReadFittingOptions(*owner);
        }
    }
    return merged;
}

ErrorCode FrameContentFacade::SetFrameFittingOptions(const UIDList& items, const FrameFittingOptions& options,
                                                     bool applyNow) const {
    CmdUtils::AbortableSequence sequence;
    for (const UIDRef item : AttributeCarriers(items)) {
        if (const ErrorCode error = SetOptionsOfItem(item, options, applyNow)) return sequence.EndOrAbort(error);
    }
    return sequence.End();
}

ErrorCode FrameContentFacade::SetOptionsOfItem(const UIDRef& item, const FrameFittingOptions& options,
                                               bool applyNow) const {
    const bool isFrame = Has<IGraphicFrameData>(item);
    const bool isContent = KeepsOptionsOnItsFrame(item);
    // A locked frame is passed over as a success, so one locked item does not stop the others from
    // being stored.
    if (HasNoOptions(item) || (isFrame && IsPositionLocked(item))) return kSuccess;
    if (!isFrame && !isContent && !IsWorkspaceOrStyle(item)) return kSuccess;

    const UIDList target = isContent ? GetParentRef(item) : item;
    NotifyRootOfItems(target);
    NewCommand store(kSetFittingOptionsCmdBoss, target);
    // Storing comes before fitting, because the fitting below reads its options back from the
    // target.
    if (const ErrorCode error = store.Set<ISetFittingOptionsCmdData>(options).Process()) return error;

    const UIDRef content = isContent ? item : SoleContent(item);
    // An empty frame, or one with several children, keeps the options without any fitting.
    if (!applyNow || !content.uid) return kSuccess;
    // Read back, so that the mixed fields become the frame's own.
    return ApplyFittingTypeInSequence(target, content, GetFrameFittingOptions(target).value_or(options), false);
}

ErrorCode FrameContentFacade::ApplyStoredFittingOptions(const UIDList& items) const {
    const UIDList carriers = AttributeCarriers(items);
    std::vector<Batch> batches;
    for (const UIDRef item : carriers | std::views::reverse) {
        const UIDRef content = Utils<IPageItemTypeUtils>()->IsPlacedGraphic(item) ? item : SoleContent(item);
        if (!content.uid) continue;
        const UIDRef frame = GetParentRef(content);
        const FrameFittingOptions options = GetFrameFittingOptions(frame).value_or(FrameFittingOptions{});
        // Only the latest batch is compared, which keeps the frames in walking order. Options A,
        // A, B, A make three batches, of two frames, one and one.
        if (batches.empty() || batches.back().options != options) batches.push_back({options});
        // Frame and content are appended together, so equal positions in the two lists belong
        // together.
        batches.back().frames.Append(frame);
        batches.back().contents.Append(content);
    }
    if (batches.empty()) return kSuccess;

    // Each batch opens a sequence of its own inside this one, which ties them into a single step.
    CmdUtils::SequenceContext sequence;
    for (const auto& [options, frames, contents] : batches) {
        // The options come from the frames themselves, so there is no type to store again
        // afterwards.
        if (const ErrorCode error = ApplyFittingTypeInSequence(frames, contents, options, false)) {
            return sequence.End(error);
        }
    }
    return sequence.End();
}

ErrorCode FrameContentFacade::ClearFrameFittingOptions(const UIDList& items) const {
    CmdUtils::AbortableSequence sequence;
    // Each of the seven attributes takes its own command, run on the items as given, without
    // expanding them here.
    for (const ClassID attributeClass : kFittingAttributeClasses) {
        const auto clear = Utils<IGraphicAttributeUtils>()->CreateClearAttributeCommand(attributeClass, items);
        if (const ErrorCode error = CmdUtils::ProcessCommand(clear)) return sequence.EndOrAbort(error);
    }
    return sequence.End();
}
