#pragma once

#include <cstdint>

#include "host/attributes/Stroke.h"
#include "host/database/UIDRef.h"
#include "host/geometry/ReferencePoint.h"
#include "host/geometry/VoRect.h"
#include "host/text/ITextFrameAutoSizeData.h"

// The options of a text frame as values: what frames, their defaults and object styles hold. Enumerations are held as
// 32 bits; stored forms may keep only 16 of them, so a value outside the named ones can come back.

namespace Text {

/// Where the lines of a frame sit between its top and bottom insets.
enum class VerticalJustification : int32_t { kTopAlign = 0, kCenterAlign = 1, kBottomAlign = 2, kJustifyAlign = 3 };

/// What places the first baseline below the top inset.
enum class FirstLineOffsetMetric : int32_t {
    kLeading = 0,
    kAscent = 1,
    kCapHeight = 2,
    kEmBoxHeight = 3,
    kXHeight = 4,
    kFixed = 5,
};

/// Which sides of a frame follow its text; the auto-size kind of the frame's text content.
using AutoSizeDimension = AutoSizeKind;

}  // namespace Text

/// What the custom baseline grid of a frame starts from.
enum class BaselineGridRelativeOption : int32_t {
    kTopOfPage = 0,
    kTopOfMargin = 1,
    kTopOfFrame = 2,
    kTopOfInset = 3,
};

/// How far the column rules of a frame reach.
enum class VerticalRuleHeightMode : int32_t { kColumnHeight = 0, kTextHeight = 1 };

/// The columns of a frame and their widths.
struct TextFrameColumns {
    int32_t numberOfColumns = 1;
    bool useFixedWidthColumns = false;
    VoReal columnWidth = 0;  ///< Kept while fixed-width columns are off.
    bool useFlexibleWidthColumns = false;
    VoReal flexibleColumnWidthMax = 0;  ///< 0: no maximum.
    VoReal gutterWidth = 12;

    bool operator==(const TextFrameColumns&) const = default;
};

/// How the frame grows with its text.
struct TextFrameAutoSize {
    Text::AutoSizeDimension dimension = Text::AutoSizeDimension::kOff;
    ReferencePoint refPoint = ReferencePoint::kTopCenter;
    bool hasMinHeight = false;
    VoReal minHeight = 0;
    bool hasMinWidth = false;
    VoReal minWidth = 0;
    bool noLineBreak = false;

    bool operator==(const TextFrameAutoSize&) const = default;
};

/// The general options of a frame, with its auto-size and first-baseline options.
struct TextFrameGeneralOptions {
    TextFrameColumns columns;
    VoRect insets{};  ///< Each side's inset, in points; not a rectangle in any space.
    bool ignoreWrap = false;
    Text::VerticalJustification verticalJustify = Text::VerticalJustification::kTopAlign;
    VoReal maxVJInterParaSpace = 0;
    bool vjBalanceColumns = false;
    Text::FirstLineOffsetMetric firstLineOffset = Text::FirstLineOffsetMetric::kAscent;
    VoReal minFirstLineOffset = 0;
    TextFrameAutoSize autoSize;

    bool operator==(const TextFrameGeneralOptions&) const = default;
};

/// The baseline grid of a frame, when it has one of its own.
struct BaselineFrameGrid {
    bool useCustomGrid = false;
    VoReal startingOffset = 0;
    BaselineGridRelativeOption relativeOption = BaselineGridRelativeOption::kTopOfInset;
    VoReal increment = 12;
    UID color{};  ///< A colour of the document's colour list; none: the layer's colour.

    bool operator==(const BaselineFrameGrid&) const = default;
};

/// The footnote options of a frame.
struct TextFrameFootnoteOptions {
    bool enableOverrides = false;
    bool spanFootnotesAcross = false;
    VoReal minimumSpacing = 0;
    VoReal spaceBetweenFootnotes = 0;

    bool operator==(const TextFrameFootnoteOptions&) const = default;
};

/// The rules between the columns of a frame.
struct VerticalColumnRule {
    bool useVerticalRule = false;
    VoReal offset = 0;
    VoReal topInset = 0;
    bool insetChain = true;  ///< The bottom inset follows the top one.
    VoReal bottomInset = 0;
    VoReal strokeWidth = 1;
    UID strokeColor{};  ///< A swatch; none: the none swatch.
    StrokeType strokeType{kSolidStrokeBoss, kInvalidUID};
    VoReal tint = 100;  ///< Percent.
    bool overprint = false;
    VerticalRuleHeightMode heightMode = VerticalRuleHeightMode::kColumnHeight;

    bool operator==(const VerticalColumnRule&) const = default;
};

/// Every option of a text frame. A value made with `{}` holds the host's defaults.
struct TextFrameOptionValues {
    TextFrameGeneralOptions general;
    BaselineFrameGrid baselineGrid;
    TextFrameFootnoteOptions footnotes;
    VerticalColumnRule columnRule;

    bool operator==(const TextFrameOptionValues&) const = default;
};

/// The fields of `ITextFrameOptionsData` other than the insets, as X(Name, Type), in the order in which the interface
/// declares their operations. Each has a getter, a state getter, an AddIn and an Update.
#define TEXT_FRAME_OPTION_FIELDS(X)                      \
    X(NumberOfColumns, int32_t)                          \
    X(UseFixedWidthColumns, bool)                        \
    X(ColumnWidth, VoReal)                               \
    X(UseFlexibleWidthColumns, bool)                     \
    X(FlexibleColumnWidthMax, VoReal)                    \
    X(GutterWidth, VoReal)                               \
    X(VerticalJustify, Text::VerticalJustification)      \
    X(MaxVJInterParaSpace, VoReal)                       \
    X(VJBalanceColumns, bool)                            \
    X(FirstLineOffset, Text::FirstLineOffsetMetric)      \
    X(MinFirstLineOffset, VoReal)                        \
    X(IgnoreWrap, bool)                                  \
    X(UseCustomBaselineGridFlag, bool)                   \
    X(RelativeOption, BaselineGridRelativeOption)        \
    X(StartingOffset, VoReal)                            \
    X(Increment, VoReal)                                 \
    X(BaselineFrameGridColor, UID)                       \
    X(AutoSizeDimension, Text::AutoSizeDimension)        \
    X(AutoSizeRefPoint, ReferencePoint)                  \
    X(AutoSizeHasMinHeight, bool)                        \
    X(AutoSizeMinHeightValue, VoReal)                    \
    X(AutoSizeHasMinWidth, bool)                         \
    X(AutoSizeMinWidthValue, VoReal)                     \
    X(AutoSizeNoLineBreak, bool)                         \
    X(FootnoteOptionsHasEnableOverrides, bool)           \
    X(FootnoteOptionsHasSpanFootnotesAcross, bool)       \
    X(FootnoteOptionsMinimumSpacingValue, VoReal)        \
    X(FootnoteOptionsSpaceBetweenFootnotesValue, VoReal) \
    X(UseVerticalRule, bool)                             \
    X(VerticalRuleOffset, VoReal)                        \
    X(VerticalRuleTopInset, VoReal)                      \
    X(VerticalRuleInsetChain, bool)                      \
    X(VerticalRuleBottomInset, VoReal)                   \
    X(VerticalRuleStrokeWidth, VoReal)                   \
    X(VerticalRuleStrokeColor, UID)                      \
    X(VerticalRuleStrokeType, StrokeType)                \
    X(VerticalRuleTint, VoReal)                          \
    X(VerticalRuleOverprint, bool)                       \
    X(VerticalRuleHeightMode, VerticalRuleHeightMode)

/// One field of the options; the insets come last, after the fields of `TEXT_FRAME_OPTION_FIELDS`.
enum class TextFrameOptionField : int32_t {
#define TEXT_FRAME_OPTION_ENUMERATOR(Name, Type) k##Name,
    TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_ENUMERATOR)
#undef TEXT_FRAME_OPTION_ENUMERATOR
        kInsets,
};

inline constexpr int32_t kTextFrameOptionFieldCount = static_cast<int32_t>(TextFrameOptionField::kInsets) + 1;
static_assert(kTextFrameOptionFieldCount == 40);

/// The sides of the insets, as the bits of `ITextFrameOptionsData::GetIndividualInsetsInvalidity` and of the inset
/// command's sides to leave alone.
enum InsetSide : int32_t {
    kInsetLeft = 1,
    kInsetTop = 2,
    kInsetRight = 4,
    kInsetBottom = 8,
    kAllInsetSides = 15,
};
