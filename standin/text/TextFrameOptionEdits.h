#pragma once

#include <span>
#include <vector>

#include "host/database/UIDList.h"
#include "host/text/ITextFrameOptionsData.h"

// Where each field of the text-frame options lives in `TextFrameOptionValues`, in the order of
// TEXT_FRAME_OPTION_FIELDS. The insets are `general.insets`.
#define TEXT_FRAME_OPTION_MEMBERS(X)                                              \
    X(NumberOfColumns, general.columns.numberOfColumns)                           \
    X(UseFixedWidthColumns, general.columns.useFixedWidthColumns)                 \
    X(ColumnWidth, general.columns.columnWidth)                                   \
    X(UseFlexibleWidthColumns, general.columns.useFlexibleWidthColumns)           \
    X(FlexibleColumnWidthMax, general.columns.flexibleColumnWidthMax)             \
    X(GutterWidth, general.columns.gutterWidth)                                   \
    X(VerticalJustify, general.verticalJustify)                                   \
    X(MaxVJInterParaSpace, general.maxVJInterParaSpace)                           \
    X(VJBalanceColumns, general.vjBalanceColumns)                                 \
    X(FirstLineOffset, general.firstLineOffset)                                   \
    X(MinFirstLineOffset, general.minFirstLineOffset)                             \
    X(IgnoreWrap, general.ignoreWrap)                                             \
    X(UseCustomBaselineGridFlag, baselineGrid.useCustomGrid)                      \
    X(RelativeOption, baselineGrid.relativeOption)                                \
    X(StartingOffset, baselineGrid.startingOffset)                                \
    X(Increment, baselineGrid.increment)                                          \
    X(BaselineFrameGridColor, baselineGrid.color)                                 \
    X(AutoSizeDimension, general.autoSize.dimension)                              \
    X(AutoSizeRefPoint, general.autoSize.refPoint)                                \
    X(AutoSizeHasMinHeight, general.autoSize.hasMinHeight)                        \
    X(AutoSizeMinHeightValue, general.autoSize.minHeight)                         \
    X(AutoSizeHasMinWidth, general.autoSize.hasMinWidth)                          \
    X(AutoSizeMinWidthValue, general.autoSize.minWidth)                           \
    X(AutoSizeNoLineBreak, general.autoSize.noLineBreak)                          \
    X(FootnoteOptionsHasEnableOverrides, footnotes.enableOverrides)               \
    X(FootnoteOptionsHasSpanFootnotesAcross, footnotes.spanFootnotesAcross)       \
    X(FootnoteOptionsMinimumSpacingValue, footnotes.minimumSpacing)               \
    X(FootnoteOptionsSpaceBetweenFootnotesValue, footnotes.spaceBetweenFootnotes) \
    X(UseVerticalRule, columnRule.useVerticalRule)                                \
    X(VerticalRuleOffset, columnRule.offset)                                      \
    X(VerticalRuleTopInset, columnRule.topInset)                                  \
    X(VerticalRuleInsetChain, columnRule.insetChain)                              \
    X(VerticalRuleBottomInset, columnRule.bottomInset)                            \
    X(VerticalRuleStrokeWidth, columnRule.strokeWidth)                            \
    X(VerticalRuleStrokeColor, columnRule.strokeColor)                            \
    X(VerticalRuleStrokeType, columnRule.strokeType)                              \
    X(VerticalRuleTint, columnRule.tint)                                          \
    X(VerticalRuleOverprint, columnRule.overprint)                                \
    X(VerticalRuleHeightMode, columnRule.heightMode)

/// How the stand-in reads and changes the options that frames and workspaces keep.
namespace TextFrameOptionEdits {

using Field = TextFrameOptionField;

/// The fields that each of the suite's Process and Apply operations covers.
inline constexpr Field kGeneralFields[]{
    Field::kNumberOfColumns,
    Field::kUseFixedWidthColumns,
    Field::kColumnWidth,
    Field::kUseFlexibleWidthColumns,
    Field::kFlexibleColumnWidthMax,
    Field::kGutterWidth,
    Field::kVerticalJustify,
    Field::kMaxVJInterParaSpace,
    Field::kVJBalanceColumns,
    Field::kFirstLineOffset,
    Field::kMinFirstLineOffset,
    Field::kIgnoreWrap,
    Field::kInsets,
    Field::kAutoSizeDimension,
    Field::kAutoSizeRefPoint,
    Field::kAutoSizeHasMinHeight,
    Field::kAutoSizeMinHeightValue,
    Field::kAutoSizeHasMinWidth,
    Field::kAutoSizeMinWidthValue,
    Field::kAutoSizeNoLineBreak,
};
inline constexpr Field kBaselineGridFields[]{Field::kUseCustomBaselineGridFlag, Field::kStartingOffset,
                                             Field::kRelativeOption, Field::kIncrement, Field::kBaselineFrameGridColor};
inline constexpr Field kFootnoteFields[]{
    Field::kFootnoteOptionsHasEnableOverrides, Field::kFootnoteOptionsHasSpanFootnotesAcross,
    Field::kFootnoteOptionsMinimumSpacingValue, Field::kFootnoteOptionsSpaceBetweenFootnotesValue};
/// The ten values of the rules, without their height mode.
inline constexpr Field kRuleFields[]{Field::kUseVerticalRule,         Field::kVerticalRuleOffset,
                                     Field::kVerticalRuleTopInset,    Field::kVerticalRuleInsetChain,
                                     Field::kVerticalRuleBottomInset, Field::kVerticalRuleStrokeWidth,
                                     Field::kVerticalRuleStrokeColor, Field::kVerticalRuleStrokeType,
                                     Field::kVerticalRuleTint,        Field::kVerticalRuleOverprint};

/// The ten values and the height mode.
inline constexpr Field kRuleAndHeightFields[]{
    Field::kUseVerticalRule,         Field::kVerticalRuleOffset,      Field::kVerticalRuleTopInset,
    Field::kVerticalRuleInsetChain,  Field::kVerticalRuleBottomInset, Field::kVerticalRuleStrokeWidth,
    Field::kVerticalRuleStrokeColor, Field::kVerticalRuleStrokeType,  Field::kVerticalRuleTint,
    Field::kVerticalRuleOverprint,   Field::kVerticalRuleHeightMode};

/// What keeps the options of `item`: the item when it keeps them itself (a frame's text content, a workspace), else
/// the text content of a text frame; none for other items.
UIDRef OptionsHolderOf(const UIDRef& item);

/// The holders among `items`, each once.
UIDList OptionsHoldersOf(const UIDList& items);

/// Everything that the holder keeps; the defaults for what it lacks.
TextFrameOptionValues ValuesAt(const UIDRef& holder);

/// Gives the holder `fields` of `values`. Stores only what differs; belongs inside a command.
void Apply(const UIDRef& holder, std::span<const Field> fields, const TextFrameOptionValues& values);

/// Gives the holder every one of `values`.
void ApplyAll(const UIDRef& holder, const TextFrameOptionValues& values);

/// The values of the data, whatever their states.
TextFrameOptionValues ValuesOf(const ITextFrameOptionsData& data);

/// Those of `fields` that hold a value in the data: one value, or changed.
std::vector<Field> FieldsWithValue(const ITextFrameOptionsData& data, std::span<const Field> fields);

}  // namespace TextFrameOptionEdits
