/*
 * Moves text-frame options between object styles, text frames, the selection and the workspace's
 * defaults, in groups of fields that a style switches on by category. Values gather in an options
 * object, a style's own or a scratch holder, where a field can also be mixed; comparing a holder
 * with a style yields the override mask behind checks and descriptions. Applying to frames merges
 * the old style's values with the frame's and passes both on with a force flag per group. That
 * walk learns the old style from the frame itself, so it must run while the frame still refers to
 * it.
 */
#include <algorithm>

#include "host/attributes/ISwatchList.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentLayer.h"
#include "host/document/ILayerColorUtils.h"
#include "host/document/ILayerList.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/IUIDConverter.h"
#include "host/objectmodel/Utils.h"
#include "host/session/IFlexLayoutToastUtils.h"
#include "host/session/TqlUsageLoggingManager.h"
#include "host/styles/StyleIDs.h"
#include "host/text/ITextFrameOptionsSuite.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextUtils.h"
#include "host/text/TextFrameOptionData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/handlers/CGfxObjStylesAttrsHandler.h"
#include "pageitems/basic/objectstyles/handlers/PreviousStyles.h"
#include "pageitems/basic/objectstyles/handlers/TextFrameOptionApply.h"
#include "pageitems/basic/objectstyles/handlers/TextFrameOptionDescription.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

using namespace tfo;
using Data = ITextFrameOptionsData;
using Suite = ITextFrameOptionsSuite;

InterfacePtr<Data> QueryOptions(const IVoUnknown* object) { return Query<Data>(object); }

/// A scratch object to collect, merge or compare values in.
InterfacePtr<Data> NewHolder() { return CreateObject<Data>(kObjStylesTFOptionsHolderBoss); }

/// Which groups the object enables; none for an object without a category list.
GroupFlags EnabledGroups(const IVoUnknown* object) {
    // Starts with every flag false, so an object without a category list enables nothing. GroupsIn
    // takes a missing list the other way, as all groups.
    GroupFlags enabled{};
    if (const auto categories = QueryEnabledCategories(object)) {
        // `%` is no remainder here: it picks the flag of one group out of the set, for reading or
        // for writing.
        for (const Group group : kGroups) enabled % group = categories->HasCategory(CategoryOf(group));
    }
    return enabled;
}

/// Which groups a category list holds; all of them for no list.
GroupFlags GroupsIn(const std::vector<CategoryID>* categories) {
    GroupFlags held{};
    if (!categories) {
        held.fill(true);
        return held;
    }
    // A style lists the handler's categories in the handler's order, so each search starts after the one found before.
    auto from = categories->begin();
    // The search wraps round, so a list in another order still works, only slower. With accepted
    // categories A, B, C and the list {B, A}: A is found at index 1 and `from` becomes the end; B
    // is not found there, so the second search finds it at index 0 and `from` becomes 1; C is in
    // neither part and is passed over.
    for (const CategoryID category : kAcceptedCategories) {
        auto found = std::find(from, categories->end(), category);
        if (found == categories->end()) {
            // This search ends at `from`, not at the list's end, so `from` is its "not found"
            // result. That also holds for an empty list, where both searches cover nothing and no
            // flag is set.
            found = std::find(categories->begin(), from, category);
            if (found == from) continue;
        }
        // The result of this lookup is dereferenced unchecked, so each accepted category has to be
        // the CategoryOf of some group. A category added to one table must be matched in the
        // other.
        held % *std::ranges::find(kGroups, category, CategoryOf) = true;
        from = found + 1;
    }
    return held;
}

// The flags are themselves the predicate's result, which is why the identity projection is enough.
bool Any(const GroupFlags& flags) { return std::ranges::any_of(flags, std::identity{}); }

/// The group's values from one side to the other; every group but the baseline one reports a missing side.
void CopyGroupOf(Group group, const Data* source, Data* destination) {
    // A missing side copies nothing in either case; the groups differ only in whether it is
    // reported. A caller that loops over the groups with a null side therefore gets a report for
    // each group it copies except the baseline one.
    if (!source || !destination) {
        if (group != Group::kBaseline) Verify(false, "iSourceAttributes && iTargetAttributes");
        return;
    }
    CopyGroup(group, *source, *destination);
}

/// The values that new text frames get, added in from the workspace's preferences.
void FillTextFrameOptionsFromDefaults(IVoUnknown* workspace, Data& data) {
    // The four sources are queried independently. A workspace that lacks one of them leaves the
    // matching fields of `data` as they were, and the others are still added.
    if (const auto prefs = Query<ITextFramePrefs>(workspace)) {
        const TextFrameGeneralOptions& general = prefs->GetGeneralOptions();
        data.AddInColumnWidth(general.columns.columnWidth);
        data.AddInNumberOfColumns(general.columns.numberOfColumns);
        data.AddInInsets(general.insets);
        data.AddInIgnoreWrap(general.ignoreWrap);
        data.AddInFirstLineOffset(general.firstLineOffset);
        data.AddInMinFirstLineOffset(general.minFirstLineOffset);
        data.AddInVerticalJustify(general.verticalJustify);
        data.AddInMaxVJInterParaSpace(general.maxVJInterParaSpace);
        data.AddInVJBalanceColumns(general.vjBalanceColumns);
        data.AddInUseFixedWidthColumns(general.columns.useFixedWidthColumns);
        data.AddInGutterWidth(general.columns.gutterWidth);
        data.AddInUseFlexibleWidthColumns(general.columns.useFlexibleWidthColumns);
        data.AddInFlexibleColumnWidthMax(general.columns.flexibleColumnWidthMax);
        data.AddInAutoSizeDimension(general.autoSize.dimension);
        data.AddInAutoSizeRefPoint(general.autoSize.refPoint);
        data.AddInAutoSizeHasMinHeight(general.autoSize.hasMinHeight);
        data.AddInAutoSizeMinHeightValue(general.autoSize.minHeight);
        data.AddInAutoSizeHasMinWidth(general.autoSize.hasMinWidth);
        data.AddInAutoSizeMinWidthValue(general.autoSize.minWidth);
        data.AddInAutoSizeNoLineBreak(general.autoSize.noLineBreak);
    }
    if (const auto gridData = Query<IBaselineFrameGridData>(workspace)) {
        const BaselineFrameGrid& grid = gridData->GetBaselineFrameGrid();
        data.AddInUseCustomBaselineGridFlag(grid.useCustomGrid);
        data.AddInStartingOffset(grid.startingOffset);
        data.AddInRelativeOption(grid.relativeOption);
        data.AddInIncrement(grid.increment);
        data.AddInBaselineFrameGridColor(grid.color);
    }
    if (const auto footnoteData = Query<ITextFrameFootnoteOptionsData>(workspace)) {
        const TextFrameFootnoteOptions& footnotes = footnoteData->GetFootnoteOptions();
        data.AddInFootnoteOptionsHasEnableOverrides(footnotes.enableOverrides);
        data.AddInFootnoteOptionsHasSpanFootnotesAcross(footnotes.spanFootnotesAcross);
        data.AddInFootnoteOptionsMinimumSpacingValue(footnotes.minimumSpacing);
        data.AddInFootnoteOptionsSpaceBetweenFootnotesValue(footnotes.spaceBetweenFootnotes);
    }
    if (const auto ruleData = Query<IVerticalColumnRuleData>(workspace)) {
        // The height mode is no style's to take.
        const VerticalColumnRule& rule = ruleData->GetVerticalColumnRule();
        data.AddInUseVerticalRule(rule.useVerticalRule);
        data.AddInVerticalRuleOffset(rule.offset);
        data.AddInVerticalRuleTopInset(rule.topInset);
        data.AddInVerticalRuleInsetChain(rule.insetChain);
        data.AddInVerticalRuleBottomInset(rule.bottomInset);
        data.AddInVerticalRuleStrokeWidth(rule.strokeWidth);
        data.AddInVerticalRuleStrokeColor(rule.strokeColor);
        data.AddInVerticalRuleStrokeType(rule.strokeType);
        data.AddInVerticalRuleTint(rule.tint);
        data.AddInVerticalRuleOverprint(rule.overprint);
    }
}

/// The selection's values through its suite, or the workspace's defaults when the suite has none to give.
void CollectTextFrameOptionsFromModel(const Suite* suite, IVoUnknown* workspace, Data& data) {
    // A null suite and a suite that cannot give options are treated alike, so callers may pass the
    // result of a failed query. A caller that must not mistake defaults for the selection's values
    // has to test the suite first, as ComputeTextFrameOverrideMask does.
    if (!suite || !suite->CanGetTextFrameOptions()) return FillTextFrameOptionsFromDefaults(workspace, data);
    suite->AddInTextFrameOptions(data);
    suite->AddInBaselineFrameGridOptions(data, false);
    suite->AddInTextFrameFootnoteOptions(data);
    suite->AddInTextFrameVerticalRuleOptions(data);
}

/// Copies the groups that `mode` chooses by the categories of the two objects that carry the data.
void CopyTextFrameOptionGroups(const Data* source, Data* destination, IObjStylesAttrHandler::CopyMode mode) {
    using enum IObjStylesAttrHandler::CopyMode;
    // Both sets are read before the first copy, so the choice of groups rests on the categories as
    // they stood at the start.
    const GroupFlags sourceEnables = EnabledGroups(source);
    const GroupFlags destinationEnables = EnabledGroups(destination);
    for (const Group group : kGroups) {
        // With general enabled by the source only and baseline by the destination only,
        // kSourceEnabled copies general but not baseline. kDestinationDisabled copies general and
        // each further group that the destination leaves off, whether or not the source enables
        // it. A mode not named here copies nothing.
        const bool copied = mode == kReplaceAll            ? true
                            : mode == kSourceEnabled       ? sourceEnables % group
                            : mode == kDestinationDisabled ? !(destinationEnables % group)
                                                           : false;
        if (copied) CopyGroupOf(group, source, destination);
    }
}

/// The colour of the document's first layer, or none.
UID FirstLayerColor(IDataBase* database) {
    // Without a layer list, or when entry 0 is no document layer, the answer is kInvalidUID, the
    // same value as for no colour.
    const auto layers = Query<ILayerList>(QueryDocument(database));
    if (!layers) return kInvalidUID;
    const auto layer = Query<IDocumentLayer>(UIDRef{database, layers->GetLayerUID(0)});
    return layer ? layer->GetColorUID() : kInvalidUID;
}

/// The fields in which the model's values differ from the style's, among the categories that both the style and
/// `categories` name. Fields the selection holds mixed are no overrides.
OverrideMask ComputeTextFrameOverrideMask(const IVoUnknown* model, IVoUnknown* workspace, const Data& style,
                                          const std::vector<CategoryID>* categories) {
    // The category list is read from the object that carries the style's data, so `style` has to
    // be the style's own options and not a scratch holder.
    const GroupFlags enabled = EnabledGroups(&style);
    const GroupFlags listed = GroupsIn(categories);
    const auto suite = Query<Suite>(model);
    // Without this test the collecting below would fall back to the workspace's defaults, and
    // their differences from the style would be reported as overrides of a selection that has no
    // text-frame options.
    if (!suite || !suite->CanGetTextFrameOptions()) return 0;
    const auto holder = NewHolder();
    if (!holder) return 0;
    CollectTextFrameOptionsFromModel(suite.get(), workspace, *holder);
    const Data& model_ = *holder;

    // Anything but mixed counts as known. A mixed field has no single value to set against the
    // style's, so it must not reach Differ.
    const auto known = [&](auto field) { return field.StateOf(model_) != State::kMixed; };
    const bool fixedKnown = known(FieldOf<kUseFixedWidthColumns>{});
    const bool flexibleKnown = known(FieldOf<kUseFlexibleWidthColumns>{});
    // Asks that the style uses flexible widths and that the selection agrees on its own flag,
    // whichever value that flag has.
    const bool bothFlexible = flexibleKnown && style.GetUseFlexibleWidthColumns();

    OverrideMask mask = 0;
    // Runs once for each field of a chosen group, with the field's type as a compile-time tag.
    // Returning early means that the field adds no bit.
    const auto compare = [&](auto field) {
        using F = decltype(field);
        if constexpr (F::kField == kInsets) {
            // The insets are one field with a bit for each side. If the field is mixed, none of
            // the sides is compared. Otherwise a style with 4 on all sides against a frame with 6
            // at the top and 4 elsewhere sets the top bit alone.
            if (!known(field)) return;
            const VoRect ours = style.GetInsets();
            const VoRect theirs = model_.GetInsets();
            if (Differ(ours.top, theirs.top)) mask |= Bit(kInsetTopBit);
            if (Differ(ours.bottom, theirs.bottom)) mask |= Bit(kInsetBottomBit);
            if (Differ(ours.left, theirs.left)) mask |= Bit(kInsetLeftBit);
            if (Differ(ours.right, theirs.right)) mask |= Bit(kInsetRightBit);
        } else {
            if constexpr (F::kField == kColumnWidth) {
                // A column width counts only under a style that fixes it, and only when the
                // selection agrees on the fixed-width flag. Otherwise a difference in width is no
                // departure from the style.
                if (!fixedKnown || !style.GetUseFixedWidthColumns()) return;
            } else if constexpr (F::kField == kFlexibleColumnWidthMax) {
                // The maximum width and the number of columns exclude each other: under
                // `bothFlexible` the maximum is compared and the number left out, and without it
                // the reverse. A frame whose column count differs from that of a flexible style
                // therefore shows no override for the count.
                if (!bothFlexible) return;
            } else if constexpr (F::kField == kNumberOfColumns) {
                if (bothFlexible) return;
            }
            if (known(field) && Differ(field.Get(model_), field.Get(style))) mask |= Bit(F::kBit);
        }
    };
    for (const Group group : kGroups) {
        // A group has to pass both filters. If the style enables general and baseline, and the
        // caller lists baseline and footnotes, only the baseline fields are compared.
        if (enabled % group && listed % group) WithFieldsOf(group, [&](auto fields) { fields.ForEach(compare); });
    }

    // A layer-coloured grid matches a frame drawn in the first layer's colour.
    if (HasBit(mask, kBaselineFrameGridColorBit) && !HasBit(mask, kUseCustomBaselineGridFlagBit) &&
        style.GetBaselineFrameGridColor() == kInvalidUID &&
        FirstLayerColor(GetDataBase(workspace)) == model_.GetBaselineFrameGridColor()) {
        // Takes back the colour bit alone; the other bits stay. The style's kInvalidUID stands for
        // the layer's colour, while the model may hold that colour by its UID, so the plain
        // comparison above saw two different values. The exception is not made when the
        // custom-grid flag itself is overridden.
        mask &= ~Bit(kBaselineFrameGridColorBit);
    }
    return mask;
}

/// Whether the fields of a group are mixed in the model, as `IsSelectionMixed` counts them.
bool IsGroupMixed(Group group, const Data& model) {
    bool mixed = false;
    // The callback is handed the group's field list, and its answer leaves through the captured
    // `mixed`. A group whose only mixed fields are the column width or the insets yields false.
    WithFieldsOf(group, [&](auto fields) {
        mixed = fields.Any([&](auto field) {
            using F = decltype(field);
            // A mixed column width or inset is shown, not counted.
            if constexpr (F::kField == kColumnWidth || F::kField == kInsets) return false;
            return field.StateOf(model) == State::kMixed;
        });
    });
    return mixed;
}

/// What the walk forces on items that had the old style: the cleared groups that the old style enables.
struct ItemForce {
    // Kept with the style's entry in PreviousStyles, so a style's categories are read once for all
    // the frames that had it.
    GroupFlags oldEnables{};
};

// Passed to PreviousStyles as a plain function pointer, which calls it when it first meets a
// style. It has to depend on the style alone, since the result is reused for other items.
ItemForce ForceOf(const IVoUnknown* style) { return {EnabledGroups(style)}; }

/// The text frames among the items, with their text content.
struct TextFrames {
    // The two lists run in parallel: entry i of `textItems` is the text content of entry i of
    // `frames`. The walk indexes both by the length of `frames`, so nothing may be dropped from
    // one list alone.
    UIDList frames;
    UIDList textItems;
};

void LogAutoSizeConflict() {
    TqlUsageLoggingManager::LogUsageEvent({{"Creation", "Flex Layout", "apply", "flex-layout-conflict"},
                                           {{"event.value", "auto-size"}, {"ui.filter", "L2-flex-layout"}}});
    // The event is logged even when the toast utility is not available. The caller's loop gets
    // here once for each conflicting frame, so one apply can log several events.
    if (const Utils<IFlexLayoutToastUtils> toasts; toasts) toasts->ShowConflictToast(FlexConflict::kAutoSize);
}

/// The text-frame options of object styles: columns, insets, vertical justification and wrap; the first baseline
/// and the baseline grid; auto-size; footnote options; column rules. Applied field by field, so that values a
/// frame changed itself survive where its previous style's value is not what it holds.
class TFObjectStylesAttrsHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace) override {
        // Collects straight into the target, without a Reset and without regard to the categories
        // the target enables. A null suite from the query below leads to the workspace's defaults.
        const auto data = QueryOptions(target);
        if (!Verify(data, "styleTFOptions")) return;
        CollectTextFrameOptionsFromModel(Query<Suite>(model).get(), workspace, *data);
    }

    void SetStyleAttrsInDefaultSelection(IVoUnknown* target, IVoUnknown* workspace,
                                         const std::vector<CategoryID>& clearCategories) override {
        // The cleared categories serve only for this count check; what is written depends on the
        // categories that the style enables.
        if (!clearCategories.empty()) CheckCategoryCount();
        std::vector<VoString> applied;
        if (const auto styleSuite = Query<IObjectStylesSuite>(workspace)) {
            styleSuite->GetAppliedObjectStyleNames(applied);
        }
        // No applied style, or one, is accepted. Two or more names mean a mixed selection, which
        // is reported, but the method still goes on.
        Verify(applied.size() < 2,
               "Precondition failed -- this cannot be the default selection since we have a mixed selection!");

        const auto data = QueryOptions(target);
        if (!Verify(data, "styleTFOptions")) return;
        const GroupFlags enabled = EnabledGroups(target);
        // A style that enables none of the groups has nothing to write, so neither the holder nor
        // the suite is needed.
        if (!Any(enabled)) return;

        const auto holder = NewHolder();
        if (!holder) return;
        // Only the enabled groups: the suite writes what has a value, and the general and auto-size groups go
        // together, so a copy of all five would write defaults the style does not define.
        for (const Group group : kGroups) {
            if (enabled % group) CopyGroupOf(group, data.get(), holder.get());
        }

        const auto suite = Query<Suite>(workspace);
        // The default selection is reached through the workspace's own suite; if that cannot apply
        // options, the method ends without a report.
        if (!suite || !suite->CanApplyTextFrameOptions()) return;
        // One call serves two groups, so either of them triggers it, and it runs once when both
        // are enabled. The other three groups have a call of their own.
        if (enabled % Group::kGeneral || enabled % Group::kAutoSize) suite->ApplyTextFrameOptions(*holder);
        if (enabled % Group::kBaseline) suite->ApplyBaselineFrameGridOptions(*holder);
        if (enabled % Group::kFootnotes) suite->ApplyTextFrameFootnoteOptions(*holder);
        if (enabled % Group::kColumnRules) suite->ApplyTextFrameVerticalRuleOptions(*holder);
    }

    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        if (!clearCategories.empty()) CheckCategoryCount();
        UIDList expanded;
        // The returned reference may point to `expanded`, so that list is declared outside the
        // call and has to live as long as `styled` is used.
        const UIDList& styled = StyledItemsOf(items, expanded);
        // Checked once before the walk, because the loop passes `target` on for each frame without
        // looking at it again.
        if (!Verify(QueryOptions(target), "tfoData")) return;
        const TextFrames textFrames = FindTextFrames(styled);
        // Only text frames take the options: for items that hold none, which groups are cleared is never asked.
        if (textFrames.frames.IsEmpty()) return;
        // No cleared categories means that nothing is forced. Never pass this case on as a null
        // list: GroupsIn would read that as all groups and force every one of them.
        const GroupFlags cleared = clearCategories.empty() ? GroupFlags{} : GroupsIn(&clearCategories);

        const bool allCleared = std::ranges::all_of(cleared, std::identity{});
        // Lives for the whole loop, so that frames sharing an old style share one entry. Made anew
        // for each frame, it would read the style again every time.
        PreviousStyles<Data, ItemForce> previous(ForceOf, Data::kIID, {.missingRecord = "oldTFOptData"});
        const Utils<IPageItemTypeUtils> types;
        for (int32_t index = 0; index < textFrames.frames.Length(); ++index) {
            const UIDRef frame = textFrames.frames.GetRef(index);
            const UIDRef textItem = textFrames.textItems.GetRef(index);
            // If all groups are cleared, the old style is not looked up at all. `old` is also null
            // for a frame without a style or with a style that keeps no options. In each of these
            // cases the cleared groups are forced just as they are.
            const auto* old = allCleared ? nullptr : previous.Of(frame);
            const Data* oldData = old ? old->record.get() : nullptr;

            tfo::ApplyToUIDList applyTo(frame, textItem, oldData);
            // Has to come before the groups are applied, so that the item's data is filled by
            // then. Without an old style there is nothing to merge with, and the item's data is
            // not collected.
            if (oldData) CollectItemData(*oldData, textItem, applyTo.ItemData());

            GroupFlags force{};
            for (const Group group : kGroups) {
                // Without the old style's categories every category counts as enabled by it.
                force % group = cleared % group && (!old || old->force.oldEnables % group);
            }
            bool autoSizeWritten = false;
            ApplyTextFrameOptionGroups(target, oldData, applyTo, force, autoSizeWritten);

            // The cheap flag comes first, so the item type is looked up only for frames whose
            // auto-size was really written.
            if (autoSizeWritten && frame.uid != kInvalidUID && types && types->IsTextFrame(frame) &&
                types->IsFlexLayoutContent(frame)) {
                LogAutoSizeConflict();
            }
        }
    }

    void SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown* workspace, bool) override {
        // Fills in values but enables no categories, unlike the text-frame variant below.
        // GetGraphicDefaultsCategories matches this with an empty list.
        const auto data = QueryOptions(target);
        if (!Verify(data, "target")) return;
        FillTextFrameOptionsFromDefaults(workspace, *data);
    }

    void SetTextFrameDefaults(IVoUnknown* target, IVoUnknown* workspace) override {
        const auto data = QueryOptions(target);
        if (!Verify(data, "target")) return;
        // Without the categories the values added next would sit in the style unused, because
        // applying and comparing take only enabled groups.
        AddAcceptedCategories(target);
        FillTextFrameOptionsFromDefaults(workspace, *data);
    }

    void SetFrameGridDefaults(IVoUnknown* target, IVoUnknown* workspace) override {
        SetTextFrameDefaults(target, workspace);
    }

    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        // `fill` receives the values, `apply` is the style they come from, and `old` is the parent
        // followed so far.
        const auto fillData = QueryOptions(fill);
        if (!Verify(fillData, "fillTFOData")) return;
        InterfacePtr<Data> oldData;
        GroupFlags force{};
        // If the old parent is ignored, `oldData` stays null and no group is forced.
        if (!ignoreOld) {
            // An old target without options counts as none: every group follows the new parent.
            oldData = QueryOptions(old);
            const GroupFlags oldEnables = EnabledGroups(old);
            // The reverse of the walk over frames: here the groups that the old parent does not
            // enable are forced. If it enables general and baseline, then auto-size, footnotes and
            // column rules are forced.
            for (const Group group : kGroups) force % group = !(oldEnables % group);
        }
        // Writes into `fillData` by reference, so that pointer has to outlive the apply below.
        tfo::ApplyToStyleTarget applyTo(*fillData);
        // The signature of the apply asks for this flag, but its value is not used here: a style
        // is no frame that could conflict with a flex layout.
        bool autoSizeWritten = false;
        ApplyTextFrameOptionGroups(apply, oldData.get(), applyTo, force, autoSizeWritten);
    }

    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override {
        // The temporary pointers last until the call returns, so passing their raw pointers is
        // fine. Nothing is checked here; a missing side is reported group by group in CopyGroupOf.
        CopyTextFrameOptionGroups(Query<Data>(style).get(), QueryOptions(target).get(), mode);
    }

    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override {
        const auto styleData = Query<Data>(style);
        const auto sourceData = QueryOptions(source);
        // Tested here, so a missing side gives one report instead of one for each group.
        if (!Verify(styleData && sourceData, "iTargetAttributes && iSourceAttributes")) return;
        CopyTextFrameOptionGroups(sourceData.get(), styleData.get(), mode);
    }

    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        const auto source = Query<Data>(UIDRef{GetDataBase(sourceWorkspace), sourceStyle});
        const auto target = Query<Data>(UIDRef{GetDataBase(targetWorkspace), targetStyle});
        // Copies all groups whatever categories either style enables, and converts no UIDs. For
        // styles of different documents, ConvertUIDAttrs has to follow.
        for (const Group group : kGroups) CopyGroupOf(group, source.get(), target.get());
    }

    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    bool HasOverrides(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override {
        const auto data = QueryOptions(style);
        if (!Verify(data, "styleTFOptions")) return false;
        // A null `categories` puts no limit on the check beyond the style's own categories. A
        // selection without text-frame options has no overrides, since its mask is 0.
        return ComputeTextFrameOverrideMask(model, workspace, *data, categories) != 0;
    }

    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown* suiteTarget,
                          const std::vector<CategoryID>* categories) override {
        const auto holder = NewHolder();
        if (!holder) return false;
        // `suiteTarget` takes the place of the workspace, so it supplies the defaults when the
        // model's suite has no options to give.
        CollectTextFrameOptionsFromModel(Query<Suite>(model).get(), suiteTarget, *holder);
        const GroupFlags listed = GroupsIn(categories);
        return std::ranges::any_of(kGroups,
                                   [&](Group group) { return listed % group && IsGroupMixed(group, *holder); });
    }

    void AddAcceptedCategories(IVoUnknown* target) override { EnableCategories(target, fAcceptedAttrCategories); }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override { return fAcceptedAttrCategories; }

    CategoryAttrMap GetOverridesDescription(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                            const std::vector<CategoryID>* categories,
                                            CategoryNameMap& names) override {
        const auto data = QueryOptions(style);
        // Without a category list no group would count as enabled and the mask would come out as
        // 0, so a missing list is reported instead of passing for a style without overrides.
        if (!Verify(data && QueryEnabledCategories(style), "textFrameOptData && categoryList")) return {};
        return DescribeTextFrameOptions(*data, workspace,
                                        ComputeTextFrameOverrideMask(model, workspace, *data, categories), names);
    }

    CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown* workspace, CategoryNameMap& names) override {
        const auto data = QueryOptions(style);
        if (!Verify(data, "textFrameOptData")) return {};
        // Describes with the full mask, so no selection is needed and nothing is compared.
        return DescribeTextFrameOptions(*data, workspace, kTextFrameOverrideMaskAll, names);
    }

    std::vector<VoIID> GetAttrDataIIDs() const override {
        return {IID_ITEXTFRAMEFOOTNOTEOPTIONSDATA, IID_IBASELINEFRAMEGRIDDATA, IID_ITEXTFRAMEPREFS,
                IID_IFRAMECOLUMNWIDTHDATA,         IID_ITEXTFRAMEAUTOSIZEDATA, IID_IGEOMETRY_CHANGE,
                IID_IVERTICALCOLUMNRULEDATA};
    }

    void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown* targetWorkspace,
                         IDataBase* sourceDataBase) override {
        // Must run once for each transferred style. The UIDs are looked up in the source document
        // and overwritten with those of the target, so a second run would take target UIDs for
        // source ones.
        if (targetDataBase == sourceDataBase) return;
        const auto data = QueryOptions(targetStyle);
        if (!data) return;
        // The grid's colour goes by its place in a list of colours, the rule's colour and stroke
        // style by the converter. The three can fail independently, and a failed one becomes
        // kInvalidUID.
        data->UpdateBaselineFrameGridColor(
            ConvertGridColor(data->GetBaselineFrameGridColor(), sourceDataBase, targetDataBase));
        const auto converter = QuerySession<IUIDConverter>();
        data->UpdateVerticalRuleStrokeColor(ConvertRuleColor(converter.get(), data->GetVerticalRuleStrokeColor(),
                                                             sourceDataBase, targetDataBase, targetWorkspace));
        // The rule's stroke style belongs to the source document too.
        StrokeType strokeType = data->GetVerticalRuleStrokeType();
        // Only the style's UID is replaced; the other members of the stroke type are written back
        // as they were read.
        strokeType.style =
            ConvertStrokeStyle(converter.get(), strokeType, sourceDataBase, targetDataBase, targetWorkspace);
        data->UpdateVerticalRuleStrokeType(strokeType);
    }

    void RemoveForeignAttrs(const UIDRef&) override {}
    // Agrees with SetTextFrameDefaults, which enables these same categories on its target.
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return fAcceptedAttrCategories; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return {}; }
    // Leaves the caller's category untouched, so whatever it held before the call is still there
    // afterwards.
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

private:
    void CheckCategoryCount() const {
        // Catches a group added to kGroups without its accepted category, or the reverse. The 5 in
        // the message is plain text and does not follow the tables.
        Verify(fAcceptedAttrCategories.size() == kGroups.size(), "fAcceptedAttrCategories.size() == 5");
    }

    static TextFrames FindTextFrames(const UIDList& items) {
        TextFrames found{UIDList(items.GetDataBase()), UIDList(items.GetDataBase())};
        // The utility takes the text items before the frames, the opposite of their order in
        // TextFrames. If it is not available, both lists stay empty and the caller ends its walk
        // early.
        if (const Utils<ITextUtils> text; text) text->GetTextFrames(items, found.textItems, found.frames);
        return found;
    }

    /// The old style's values with the frame's own added in: what the frame changed shows as mixed.
    static void CollectItemData(const Data& oldStyle, const UIDRef& textItem, Data& itemData) {
        // The order matters: clear, then put in the old style's values, then add the frame's.
        // Values left over from before would make fields look changed that the frame never
        // touched.
        itemData.Reset();
        // Gives the frame's values something to be merged with. If the old style has 2 columns, a
        // frame with 2 leaves the field at 2, while a frame with 3 turns it mixed, which marks the
        // count as the frame's own change.
        for (const Group group : kGroups) CopyGroup(group, oldStyle, itemData);
        const UIDList text(textItem);
        const bool dataCollected = itemData.ProcessTextFrameOptions(text);
        const bool gridCollected = itemData.ProcessBaselineFrameGridOptions(text, false);
        // A failure is only reported, and the later steps still run. Because `dataCollected` is
        // part of all three checks, a failure of the first step is reported three times.
        Verify(dataCollected && gridCollected, "dataCollected && baselineFrameGridDataCollected");
        const bool footnotesCollected = itemData.ProcessTextFrameFootnoteOptions(text);
        Verify(dataCollected && footnotesCollected, "dataCollected && textFrameFootnoteOptionsDataCollected");
        const bool rulesCollected = itemData.ProcessTextFrameVerticalRuleOptions(text);
        Verify(dataCollected && rulesCollected, "dataCollected && textFrameVerticalRuleDataCollected");
    }

    /// The colour at the same place in the target document's list of colours.
    static UID ConvertGridColor(UID color, IDataBase* source, IDataBase* target) {
        // No colour of its own is a valid state for a grid, the one that
        // ComputeTextFrameOverrideMask matches with the first layer's colour, so it is kept
        // without a report.
        if (color == kInvalidUID) return kInvalidUID;
        const Utils<ILayerColorUtils> colors;
        if (!colors) return kInvalidUID;
        const int32_t sourceColorIndex = colors->GetColorIndex({source, color});
        const int32_t numSwatches = colors->GetColorCount(target);
        // The index must lie between 0 and the target's count less one. With index 7 in the source
        // and 5 colours in the target, the check reports and the grid is left without a colour of
        // its own.
        if (!Verify(!((sourceColorIndex >= numSwatches) || (sourceColorIndex < 0)),
                    "!((sourceColorIndex >= numSwatches) || (sourceColorIndex < 0))")) {
            return kInvalidUID;
        }
        // Matches by position only. Whether the two documents hold the same colour at that place
        // is not compared.
        const UID convertedUID = colors->GetNthColor(target, sourceColorIndex).uid;
        Verify(convertedUID != kInvalidUID, "convertedUID != kInvalidUID");
        return convertedUID;
    }

    /// The target document's counterpart of the swatch, which its swatch list then holds.
    UID ConvertRuleColor(IUIDConverter* converter, UID color, IDataBase* source, IDataBase* target,
                         IVoUnknown* targetWorkspace) const {
        // A rule without a colour is normal and gives no report; a missing converter ends the same
        // way.
        if (color == kInvalidUID || !converter) return kInvalidUID;
        // A colour that names no object of the source document has no counterpart, and the rule goes without.
        if (!Verify(UIDRef{source, color}.FindBoss(), "swatch != nil")) return kInvalidUID;
        // Passes this handler along with the request, so the call cannot move into a static method
        // as ConvertGridColor could.
        const UID converted = converter->ConvertUID(source, color, target, this);
        // A counterpart that instantiates nothing would leave the rule a colour of no document.
        if (converted == kInvalidUID || !Verify(UIDRef{target, converted}.FindBoss(), "swatch != nil")) {
            return kInvalidUID;
        }
        // Added only if it is not listed yet, so several styles that share a swatch do not enter
        // it twice. Without a swatch list the converted colour is still returned.
        if (const auto swatches = Query<ISwatchList>(targetWorkspace);
            swatches && std::ranges::find(swatches->GetSwatches(), converted) == swatches->GetSwatches().end()) {
            swatches->Add(converted);
        }
        return converted;
    }

    /// As the graphic handler converts a stroke type: through the mapping of the transfer, else the converter; the
    /// target workspace's stroke styles then hold it.
    UID ConvertStrokeStyle(IUIDConverter* converter, const StrokeType& type, IDataBase* source, IDataBase* target,
                           IVoUnknown* targetWorkspace) const {
        if (type.style == kInvalidUID) return kInvalidUID;
        // Unlike in ConvertRuleColor, a null converter is passed on here, since the mapping of the
        // transfer is tried before it.
        const UID mapped = MapToTargetDocument(converter, source, type.style, target, this);
        // A style without a counterpart must not be entered in the workspace's list, so the
        // listing depends on the result.
        if (mapped) ListStrokeStyle(targetWorkspace, type.kind, mapped);
        return mapped;
    }

    // A vector copy of the constant table, because the interface hands out the list as a reference
    // to a vector. It keeps the table's order, the one in which GroupsIn finds categories without
    // searching twice.
    const std::vector<CategoryID> fAcceptedAttrCategories{kAcceptedCategories.begin(), kAcceptedCategories.end()};
};

}  // namespace

DEFINE_IMPLEMENTATION(TFObjectStylesAttrsHandler, kTFObjectStylesAttrsHandlerImpl);
