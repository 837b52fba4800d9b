/*
 * Deletes and duplicates page items on behalf of the user. Deleting loses two things that should
 * survive: XML elements tied to the items and contours of placed graphics. Both are therefore
 * collected first, then the user is asked, the items are deleted, and contours go to the frames
 * that remain and elements to new placeholder items. Duplicating hands the work to the scrap
 * utilities.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/items/StructureCmdData.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/objectmodel/Utils.h"
#include "host/text/IPlacedItemAdapter.h"
#include "host/text/ITextFlowUtils.h"
#include "host/text/ITextWrapUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/creation/INewPageItemCmdData.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/scrap/IPageItemScrapFacade.h"
#include "pageitems/scrap/IPageItemScrapUtils.h"
#include "pageitems/state/Locks.h"

namespace {

/// The XML element of an item that is about to be deleted.
struct OrphanedElement {
    // The object that the item's XML reference points to, which outlives the item and needs a new
    // one to hang on.
    UIDRef element;
    UIDList ancestors;  ///< The nearest first.
};

/// The contour of a graphic that is about to be deleted.
struct OrphanedContour {
    UIDRef frame;
    ContourOptions options;
};

// Must run before the delete, while the items can still be asked for their parents. Items whose
// reference is empty have no element to rescue.
std::vector<OrphanedElement> ElementsOf(const UIDList& items) {
    std::vector<OrphanedElement> elements;
    for (const auto& tag : ItemsWith<IXMLReferenceData>(items)) {
        if (tag->GetReferencedObject() == UIDRef()) continue;
        UIDList ancestors(items.GetDataBase());
        // The whole chain is kept, not just the parent, because the parent may be deleted along
        // with the item.
        for (UIDRef up = GetParentRef(GetUIDRef(tag)); up; up = GetParentRef(up)) ancestors.Append(up);
        elements.push_back({tag->GetReferencedObject(), std::move(ancestors)});
    }
    return elements;
}

// Must also run before the delete. Only placed graphics whose contour is of the placed graphic
// kind are noted, together with the parent that is to receive it.
std::vector<OrphanedContour> ContoursOf(const UIDList& items) {
    std::vector<OrphanedContour> contours;
    for (const UIDRef item : items) {
        if (!Utils<IPageItemTypeUtils>()->IsPlacedGraphic(item)) continue;
        const ContourOptions options = Utils<ITextWrapUtils>()->GetContourOptions(item);
        if (options.kind == ContourKind::kPlacedGraphic) contours.push_back({GetParentRef(item), options});
    }
    return contours;
}

// Asks up to two questions, each only if its warning applies. Cancelling the first one ends it
// without the second; cancelling either means no.
bool UserAgreesToDelete(const UIDList& items) {
    const auto cancels = [](const VoString& message, CAlert::DontShowAgainID warning) {
        return CAlert::WarningAlertWithDontShowAgain(message, warning) == CAlert::Answer::kCancel;
    };
    const Utils<ITextFlowUtils> flow;
    if (flow->DeletingCausesReflow(items, kSmartReflowWarning) &&
        cancels("DeleteWillCauseSmartReflowAlert", kSmartReflowWarning)) {
        return false;
    }
    return !(flow->DeletingRemovesEndnotes(items, kEndnoteStoryWarning) &&
             cancels("EndnoteStoryDeletionAlert", kEndnoteStoryWarning));
}

/// The frame's own flags are raised but never cleared, and only eight bits of the threshold carry over.
void HandToFrame(OrphanedContour contour) {
    // The frame may have been among the deleted items, and then there is nothing to receive the
    // contour.
    if (!contour.frame.Exists()) return;
    const Utils<ITextWrapUtils> wrap;
    const ContourOptions own = wrap->GetContourOptions(contour.frame);
    contour.options.isInverted |= own.isInverted;
    contour.options.includesInsideEdges |= own.includesInsideEdges;
    contour.options.threshold = static_cast<uint8_t>(contour.options.threshold);
    wrap->SetContourOptions(contour.frame, contour.options);
}

ErrorCode HandToPlaceholder(const OrphanedElement& orphan) {
    // The nearest ancestor that is still there. If an item's group was deleted with it, the
    // placeholder goes into whatever held the group.
    const UIDRef parent = orphan.ancestors.Where([](const UIDRef& ancestor) { return ancestor.Exists(); }).First();
    NewCommand create(kNewPageItemCmdBoss);
    if (const ErrorCode error =
            create.Set<INewPageItemCmdData>(parent.database, kPlaceholderItemBoss, parent.uid).Process()) {
        return error;
    }
    // The new item can only be read from the command after it has been processed.
    const UIDRef placeholder = create.Get()->GetItemList().First();
    if (!placeholder) return kFailure;

    return NewCommand(kAttachXMLElementCmdBoss)
        .With<IXMLReferenceData>([&](IXMLReferenceData& data) { data.SetReferencedObject(orphan.element); })
        .Set<IUIDData>(placeholder)
        .Process();
}

ErrorCode ProcessDelete(const UIDList& items) {
    const NewCommand command(kDeleteCmdBoss, items);
    const auto mode = Query<IIntData>(command.Get());
    // The mode has to be set before the command runs. If the command has no such data, the delete
    // goes ahead without it.
    if (Verify(mode, "Missing private IntData on delete command")) mode->Set(kDeleteForUser);
    return command.Process();
}

class PageItemScrapFacade final : public CVoUnknown<Facade::IPageItemScrapFacade> {
public:
    using CVoUnknown::CVoUnknown;

    // An item anchored in text can be deleted only on its own and only if that text is not
    // edit-locked. Two items of which one is anchored are refused. An empty list passes.
    bool CanDeleteItems(const UIDList& items) const override {
        return std::ranges::none_of(items, [&](const UIDRef& item) {
            const auto anchor = Query<IPlacedItemAdapter>(GetParentRef(item));
            return anchor && (items.Length() > 1 || IsEditLocked(anchor->QueryTextModel()));
        });
    }

    ErrorCode DeleteItems(UIDList items) const override {
        const std::vector<OrphanedElement> elements = ElementsOf(items);
        const std::vector<OrphanedContour> contours = ContoursOf(items);
        // A cancel is reported as success, so the result does not tell the caller whether anything
        // was deleted.
        if (!UserAgreesToDelete(items)) return kSuccess;
        // One undo step, so that an undo never leaves a placeholder without its element.
        CmdUtils::SequenceContext deletion;
        // An error from here on closes the sequence with that error, and the remaining steps are
        // left out.
        if (const ErrorCode error = ProcessDelete(items)) return deletion.End(error);

        for (const OrphanedContour& contour : contours) HandToFrame(contour);
        for (const OrphanedElement& element : elements | std::views::reverse) {
            if (const ErrorCode error = HandToPlaceholder(element)) return deletion.End(error);
        }
        return deletion.End();
    }

    // Needs at least one item, and a single inline item rules out the whole list.
    bool CanDuplicateItems(const UIDList& items) const override {
        const auto isInline = [](const UIDRef& item) { return Utils<IPageItemTypeUtils>()->IsInline(item); };
        return !items.IsEmpty() && std::ranges::none_of(items, isInline);
    }

    ErrorCode DuplicateItems(const UIDList& items) const override {
        const auto first = Query<IHierarchy>(items.First());
        if (!first) return kFailure;
        // The layer of the first item is the target for the whole list. Since the call also asks
        // to keep layers, the other items' own layers are recorded in the command too.
        const UIDRef layer{items.GetDataBase(), first->GetLayerUID()};
        return CmdUtils::ProcessCommand(Utils<IPageItemScrapUtils>()->CreateDuplicateCommand(items, {}, layer, true));
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemScrapFacade, kPageItemScrapFacadeImpl);
