/*
 * Applies frame content operations to the items of a layout selection. The facade does the real
 * work; this suite decides which items it gets and when a query is refused. Most queries go
 * through one helper that says no as soon as a flex container is selected. Conversions and fitting
 * actions first filter the selection down to suitable items, whereas option changes take it whole.
 * Change notices arrive through the registered extension and are passed on only for fitting
 * commands.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/SelectionExt.h"
#include "pageitems/basic/selection/frames/FrameContentSuite.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

using Content = Facade::IFrameContentFacade;
using ListQuery = bool (Content::*)(const UIDList&) const;

// One list for both subscribing and filtering, so that the suite cannot observe a protocol that
// its handler then ignores.
constexpr std::array kObservedProtocols{IID_IFITTINGOPTIONS_CHANGE, IID_ITRANSFORM_CHANGE, IID_IGEOMETRY_CHANGE};

// One such container among the items is enough, and an empty list has none.
bool HasFlexContainer(const UIDList& items) {
    return std::ranges::any_of(
        items, [](const UIDRef& item) { return Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(item); });
}

class FrameContentSuiteLayoutCSB final : public LayoutSuite<IFrameContentSuite>, public SuiteHooks {
public:
    using LayoutSuite::LayoutSuite;

    bool CanSetContentTypeGraphic() const override { return Ask(&Content::CanSetContentTypeGraphic); }
    bool IsContentTypeGraphicOnly() const override { return Ask(&Content::IsContentTypeGraphicOnly); }
    bool IsContentTypeGraphicMixed() const override { return Ask(&Content::IsContentTypeGraphicMixed); }
    bool CanSetContentTypeText() const override { return Ask(&Content::CanSetContentTypeText); }
    bool IsContentTypeTextOnly() const override { return Ask(&Content::IsContentTypeTextOnly); }
    bool CanSetContentTypeUnassigned() const override { return Ask(&Content::CanSetContentTypeUnassigned); }
    bool IsContentTypeUnassignedOnly() const override { return Ask(&Content::IsContentTypeUnassignedOnly); }
    bool IsContentTypeUnassignedMixed() const override { return Ask(&Content::IsContentTypeUnassignedMixed); }
    // The facade's names differ here and in the next line: it is asked whether at least one frame
    // qualifies, not whether all do.
    bool CanFitFrameToContent() const override { return Ask(&Content::HasFrameToFitToContent); }
    bool CanFitContentToFrame() const override { return Ask(&Content::HasFrameWithFittableContent); }
    bool CanApplyFrameFittingOptions() const override { return Ask(&Content::CanApplyFrameFittingOptions); }

    bool IsContentTypeTextMixed() const override {
        const UIDList items = SelectedItems();
        // The empty case is settled here, because the `all_of` below would be true for no items.
        if (items.IsEmpty() || HasFlexContainer(items)) return false;
        const Utils<IFrameContentUtils> frames;
        // Mixed means text frames together with another kind: a text frame and a graphic frame
        // qualify, two text frames do not. In addition, each `IFrameType` found among the items
        // must be a qualified frame.
        return frames->HasTextFrames(items) &&
               (frames->HasGraphicFrames(items) || frames->HasUnassignedFrames(items)) &&
               std::ranges::all_of(ItemsWith<IFrameType>(items), &IFrameType::IsQualifiedFrame);
    }

    std::optional<FrameFittingOptions> GetFrameFittingOptions() const override {
        const UIDList items = SelectedItems();
        // A flex container hides the options of the whole selection, even if the other items have
        // some.
        return HasFlexContainer(items) ? std::nullopt : FrameContent()->GetFrameFittingOptions(items);
    }

    // The query picks the items and the command converts them, so the two arguments must belong to
    // the same target type.
    ErrorCode ConvertToGraphic() override { return Convert(&Content::CanConvertToGraphic, kConvertItemToFrameCmdBoss); }
    ErrorCode ConvertToText() override { return Convert(&Content::CanConvertToText, kConvertItemToTextCmdBoss); }
    ErrorCode ConvertToUnassigned() override {
        return Convert(&Content::CanConvertToUnassigned, kConvertFrameToItemCmdBoss);
    }

    // The five fitting actions share one filter, so they act on the same items for the same
    // selection.
    ErrorCode FitFrameToContent() override { return FrameContent()->FitFrameToContent(ItemsToFit()); }
    ErrorCode FitContentToFrame() override { return FrameContent()->FitContentToFrame(ItemsToFit()); }
    ErrorCode FitContentProportionally() override { return FrameContent()->FitContentProportionally(ItemsToFit()); }
    ErrorCode CenterContent() override { return FrameContent()->CenterContent(ItemsToFit()); }
    ErrorCode FillFrameProportionally() override { return FrameContent()->FillFrameProportionally(ItemsToFit()); }

    ErrorCode SetFrameFittingOptions(const FrameFittingOptions& options) override {
        // Passes the selection on unfiltered, unlike the fitting actions above.
        return FrameContent()->SetFrameFittingOptions(SelectedItems(), options, /*applyNow=*/true);
    }
    ErrorCode ClearFrameFittingOptions() override {
        // With nothing to clear this succeeds without calling the facade, so a sequence of suites
        // can go on.
        return HasFittingAttributes(this) ? FrameContent()->ClearFrameFittingOptions(SelectedItems()) : kSuccess;
    }

    // The last four go straight to the facade, without the flex container test that the other
    // queries make.
    bool CanContentAwareFit() const override { return FrameContent()->CanContentAwareFit(SelectedItems()); }
    ErrorCode ContentAwareFit() override { return FrameContent()->ContentAwareFit(SelectedItems()); }
    bool CanInvokeVisualSearch() const override { return FrameContent()->CanInvokeVisualSearch(SelectedItems()); }
    ErrorCode InvokeVisualSearch() override { return FrameContent()->InvokeVisualSearch(SelectedItems()); }

    std::vector<VoIID> CreateObservedProtocolList() const {
        return {kObservedProtocols.begin(), kObservedProtocols.end()};
    }

    // Hides the empty hook of `SuiteHooks`; the extension calls it through this class, without
    // virtual dispatch.
    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) {
        if (!Verify(broadcast, "FrameContentSuiteLayoutCSB::SelectionAttributeChanged. broadcastData is nil")) return;
        if (message != kSelectionItemsChange || std::ranges::count(kObservedProtocols, change.protocol) == 0) return;
        // The protocol alone is not enough, since moving an item also changes its transform or
        // geometry. Only when a fitting command made the change is the suite reported as changed.
        if (IsFittingCommand(GetClass(change.changedBy))) broadcast->insert(kIID);
    }

private:
    // Takes a pointer to a facade member, so each public query needs only a name. An empty
    // selection is passed on, and the facade decides what it means.
    bool Ask(ListQuery query) const {
        const UIDList items = SelectedItems();
        return !HasFlexContainer(items) && (*FrameContent().*query)(items);
    }

    /// The command runs even when no item can be converted.
    ErrorCode Convert(ListQuery canConvert, ClassID command) const {
        // The facade's query takes a list, so each item is passed as a list of one. This gives a
        // verdict per item: of three items with one convertible, the command gets that one.
        const auto isConvertible = [&](const UIDRef& item) { return (*FrameContent().*canConvert)(item); };
        return NewCommand(command, SelectedItems().Where(isConvertible)).Process();
    }

    // Leaves out items that have frame data but are not graphic frames. Items without frame data
    // stay in, so the facade also sees selected content that is not itself a frame.
    UIDList ItemsToFit() const {
        return SelectedItems().Where([](const UIDRef& item) {
            const auto frame = Query<IGraphicFrameData>(item);
            return !frame || frame->IsGraphicFrame();
        });
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FrameContentSuiteLayoutCSB, kFrameContentSuiteLayoutCSBImpl);
// The suite and its extension are registered separately. The extension finds the suite as a
// sibling, so both belong on the same boss.
DEFINE_IMPLEMENTATION(SelectionExt<FrameContentSuiteLayoutCSB>, kFrameContentSuiteLayoutCSBExtImpl);
