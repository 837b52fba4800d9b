#include "pageitems/basic/objectstyles/handlers/TextFrameOptionApply.h"

#include <span>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/text/TextFrameOptionCmdData.h"
#include "host/text/TextFrameOptionData.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace tfo {

namespace {

/// The fields of each group in the order in which the walk writes them; the general group's differs from its copy.
constexpr std::array kGeneralWalk{kColumnWidth,
                                  kGutterWidth,
                                  kNumberOfColumns,
                                  kInsets,
                                  kIgnoreWrap,
                                  kVerticalJustify,
                                  kMaxVJInterParaSpace,
                                  kVJBalanceColumns,
                                  kUseFixedWidthColumns,
                                  kUseFlexibleWidthColumns,
                                  kFlexibleColumnWidthMax};
constexpr std::array kBaselineWalk{kFirstLineOffset, kMinFirstLineOffset, kUseCustomBaselineGridFlag, kStartingOffset,
                                   kRelativeOption,  kIncrement,          kBaselineFrameGridColor};
constexpr std::array kAutoSizeWalk{kAutoSizeDimension,      kAutoSizeRefPoint,    kAutoSizeHasMinHeight,
                                   kAutoSizeMinHeightValue, kAutoSizeHasMinWidth, kAutoSizeMinWidthValue,
                                   kAutoSizeNoLineBreak};
constexpr std::array kFootnoteWalk{kFootnoteOptionsHasEnableOverrides, kFootnoteOptionsHasSpanFootnotesAcross,
                                   kFootnoteOptionsMinimumSpacingValue, kFootnoteOptionsSpaceBetweenFootnotesValue};
constexpr std::array kColumnRuleWalk{kUseVerticalRule,         kVerticalRuleOffset,      kVerticalRuleTopInset,
                                     kVerticalRuleInsetChain,  kVerticalRuleBottomInset, kVerticalRuleStrokeWidth,
                                     kVerticalRuleStrokeColor, kVerticalRuleStrokeType,  kVerticalRuleTint,
                                     kVerticalRuleOverprint};

std::span<const Field> WalkOrder(Group group) {
    switch (group) {
        case Group::kGeneral: return kGeneralWalk;
        case Group::kBaseline: return kBaselineWalk;
        case Group::kAutoSize: return kAutoSizeWalk;
        case Group::kFootnotes: return kFootnoteWalk;
        case Group::kColumnRules: return kColumnRuleWalk;
    }
    return {};
}

bool IsColumnRuleField(Field field) { return std::ranges::find(kColumnRuleWalk, field) != kColumnRuleWalk.end(); }

/// A column width of -1 leaves the frames' widths as they are.
constexpr VoReal kUnchangedWidth = -1.0;

}  // namespace

bool ApplyToStyleTarget::IsEqual(Field field, const ITextFrameOptionsData& old) {
    const ITextFrameOptionsData& destination = destination_;
    const bool bothFixed = destination.GetUseFixedWidthColumns() && old.GetUseFixedWidthColumns();
    const bool bothFlexible = destination.GetUseFlexibleWidthColumns() && old.GetUseFlexibleWidthColumns();
    switch (field) {
        case kUseFixedWidthColumns: return bothFixed;
        case kUseFlexibleWidthColumns: return bothFlexible;
        case kColumnWidth: return bothFixed && !Differ(destination.GetColumnWidth(), old.GetColumnWidth());
        case kFlexibleColumnWidthMax:
            return bothFlexible && !Differ(destination.GetFlexibleColumnWidthMax(), old.GetFlexibleColumnWidthMax());
        default: return VisitField(field, [&](auto f) { return !Differ(f.Get(destination), f.Get(old)); });
    }
}

void ApplyToStyleTarget::Set(Field field, const ITextFrameOptionsData& source, bool) {
    VisitField(field, [&](auto f) { f.Update(destination_, f.Get(source)); });
}

ApplyToUIDList::ApplyToUIDList(const UIDRef& frame, const UIDRef& textItem, const ITextFrameOptionsData* old)
    : old_(old),
      itemData_(CreateObject<ITextFrameOptionsData>(kObjStylesTFOptionsHolderBoss)),
      frames_(frame),
      textItems_(textItem) {}

bool ApplyToUIDList::IsEqual(Field field, const ITextFrameOptionsData& old) {
    Verify(&old == old_, "data == fOtherData");
    // A field that the frame changed shows as mixed in the item data.
    const auto free = [&](auto f) { return f.StateOf(*itemData_) != State::kMixed; };
    const bool columnsFree = free(FieldOf<kNumberOfColumns>{});
    switch (field) {
        case kUseFixedWidthColumns: return free(FieldOf<kUseFixedWidthColumns>{}) && columnsFree;
        case kFlexibleColumnWidthMax:
            return free(FieldOf<kFlexibleColumnWidthMax>{}) && free(FieldOf<kUseFlexibleWidthColumns>{});
        case kColumnWidth:
            return free(FieldOf<kColumnWidth>{}) && free(FieldOf<kUseFixedWidthColumns>{}) && columnsFree;
        case kGutterWidth: return free(FieldOf<kGutterWidth>{}) && columnsFree;
        default: return VisitField(field, free);
    }
}

void ApplyToUIDList::Set(Field field, const ITextFrameOptionsData& source, bool forced) {
    const Utils<ITextFrameOptionsUtils> utils;
    if (!utils) return;
    switch (field) {
        case kUseFixedWidthColumns:
        case kUseFlexibleWidthColumns: return SetColumnSwitch(field, source);
        case kFlexibleColumnWidthMax:
        case kColumnWidth:
            // The selector writes the maximum for a flexible source and the fixed width otherwise: each field writes
            // only its own, so that a width or maximum the frame changed survives the other field's write.
            if (source.GetUseFlexibleWidthColumns() == (field == kFlexibleColumnWidthMax)) {
                utils->SetColumnWidths(frames_, source, ColumnWidthSelector::kColumnWidth);
            }
            return;
        case kGutterWidth: utils->SetColumnWidths(frames_, source, ColumnWidthSelector::kGutterWidth); return;
        case kNumberOfColumns: utils->SetNumberOfColumns(frames_, source); return;
        case kInsets: return SetInsets(source, forced);
        case kIgnoreWrap: utils->SetIgnoreWrap(frames_, source); return;
        default: break;
    }
    if (IsColumnRuleField(field)) {
        if (columnRulesWritten_) return;
        columnRulesWritten_ = true;
        utils->SetVerticalRuleOptions(textItems_, source);
        return;
    }
    VisitField(field, [&](auto f) { f.Apply(*utils, textItems_, source); });
}

void ApplyToUIDList::SetColumnSwitch(Field field, const ITextFrameOptionsData& source) const {
    const bool fixed = field == kUseFixedWidthColumns;
    const bool wanted = fixed ? source.GetUseFixedWidthColumns() : source.GetUseFlexibleWidthColumns();
    UIDList changed(frames_.GetDataBase());
    for (const UIDRef frame : frames_) {
        const auto frameData = Query<IGraphicFrameData>(frame);
        if (!frameData) continue;
        const auto widths = Query<IFrameColumnWidthData>(UIDRef{frame.database, frameData->GetTextContentUID()});
        if (!widths) continue;
        const TextFrameColumns columns = widths->GetColumns();
        bool differs = wanted != (fixed ? columns.useFixedWidthColumns : columns.useFlexibleWidthColumns);
        // The maximum of flexible columns alone changes no frame; a fixed width does.
        if (fixed && wanted && Differ(source.GetColumnWidth(), kUnchangedWidth)) {
            differs = differs || Differ(source.GetColumnWidth(), columns.columnWidth);
        }
        if (differs) changed.Append(frame.uid);
    }
    if (changed.IsEmpty()) return;

    TextColumnChange change;
    if (fixed) {
        change.useFixedWidthColumns = wanted;
        if (wanted) change.columnWidth = source.GetColumnWidth();
    } else {
        change.useFlexibleWidthColumns = wanted;
        if (wanted) change.flexibleColumnWidthMax = source.GetFlexibleColumnWidthMax();
    }
    const auto command = CmdUtils::CreateCommand(kSetTextColumnsCmdBoss);
    const auto data = Query<ITextColumnCmdData>(command);
    if (!Verify(data, "columnData")) return;
    data->Set(change);
    command->SetItemList(changed);
    CmdUtils::ProcessCommand(command);
}

void ApplyToUIDList::SetInsets(const ITextFrameOptionsData& source, bool forced) const {
    const auto command = CmdUtils::CreateCommand(kSetTextInsetCmdBoss);
    const auto sides = Query<IIntData>(command);
    const auto insets = Query<IInsetCmdData>(command);
    if (!Verify(sides && insets, "insetData")) return;
    int32_t leaveAlone = 0;
    if (!forced) {
        leaveAlone = itemData_->GetIndividualInsetsInvalidity();
        if (leaveAlone == kAllInsetSides) leaveAlone = 0;
    }
    sides->Set(leaveAlone);
    InsetChange change{.insets = std::nullopt, .inset = source.GetInsets().top};
    int32_t isRectangular = 0;
    itemData_->GetInsetsState(isRectangular);
    if (isRectangular != 0) change.insets = source.GetInsets();
    insets->Set(change);
    command->SetItemList(frames_);
    CmdUtils::ProcessCommand(command);
}

void ApplyTextFrameOptionGroups(const IVoUnknown* source, const ITextFrameOptionsData* old, ApplyToTarget& target,
                                const GroupFlags& force, bool& autoSizeWritten) {
    const auto data = Query<ITextFrameOptionsData>(source);
    if (!Verify(data, "tfoData")) return;
    const auto enabled = Query<IObjStylesAttrCategoriesList>(source);
    for (const Group group : kGroups) {
        const bool sourceEnables = enabled && enabled->HasCategory(CategoryOf(group));
        const bool forced = !old || (force % group && sourceEnables);
        if (!forced && !sourceEnables) continue;
        for (const Field field : WalkOrder(group)) {
            if (field == kNumberOfColumns && data->GetUseFlexibleWidthColumns()) continue;
            if (!forced && !target.IsEqual(field, *old)) continue;
            target.Set(field, *data, forced);
            if (group == Group::kAutoSize) autoSizeWritten = true;
        }
    }
}

}  // namespace tfo
