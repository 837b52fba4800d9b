#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFrameOptionsUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

// The text-frame options of object styles as fields that one routine walks: their groups, the bits of the override
// mask, and typed access to each field of `ITextFrameOptionsData`.

namespace tfo {

using Field = TextFrameOptionField;
using State = ITextFrameOptionsData::OptionState;

/// The five groups of fields, each governed by one category of the style, in the order in which copies, applies,
/// comparisons and descriptions walk them.
enum class Group : int32_t { kGeneral, kBaseline, kAutoSize, kFootnotes, kColumnRules };

inline constexpr std::array kGroups{Group::kGeneral, Group::kBaseline, Group::kAutoSize, Group::kFootnotes,
                                    Group::kColumnRules};

constexpr CategoryID CategoryOf(Group group) {
    constexpr std::array kCategories{kTextFrameOptionsDataAttributeCategory, kBaselineFrameGridDataAttributeCategory,
                                     kTextFrameAutoSizeDataAttributeCategory,
                                     kTextFrameFootnoteOptionsDataAttributeCategory, kColumnRuleDataAttributeCategory};
    return kCategories[static_cast<size_t>(group)];
}

/// One flag per group, indexed by `Group`.
using GroupFlags = std::array<bool, kGroups.size()>;

constexpr bool& operator%(GroupFlags& flags, Group group) { return flags[static_cast<size_t>(group)]; }
constexpr bool operator%(const GroupFlags& flags, Group group) { return flags[static_cast<size_t>(group)]; }

/// The categories of the handler, in the order in which it lists and enables them.
inline constexpr std::array kAcceptedCategories{
    kTextFrameOptionsDataAttributeCategory, kColumnRuleDataAttributeCategory, kBaselineFrameGridDataAttributeCategory,
    kTextFrameAutoSizeDataAttributeCategory, kTextFrameFootnoteOptionsDataAttributeCategory};

/// The fields that differ between an item and its style, or that a description shows: one bit per field, the insets
/// one per side.
using OverrideMask = uint64_t;

inline constexpr OverrideMask kTextFrameOverrideMaskAll = 0x3FFFFFFFFFF;

enum MaskBit : int32_t {
    kFirstLineOffsetBit = 0,
    kIgnoreWrapBit = 1,
    kGutterWidthBit = 2,
    kMinFirstLineOffsetBit = 3,
    kNumberOfColumnsBit = 4,
    kUseFixedWidthColumnsBit = 5,
    kColumnWidthBit = 6,
    kMaxVJInterParaSpaceBit = 7,
    kVerticalJustifyBit = 8,
    kUseCustomBaselineGridFlagBit = 9,
    kStartingOffsetBit = 10,
    kRelativeOptionBit = 11,
    kIncrementBit = 12,
    kBaselineFrameGridColorBit = 13,
    kInsetTopBit = 14,
    kInsetBottomBit = 15,
    kInsetLeftBit = 16,
    kInsetRightBit = 17,
    kVJBalanceColumnsBit = 18,
    kUseFlexibleWidthColumnsBit = 19,
    kFlexibleColumnWidthMaxBit = 20,
    kAutoSizeDimensionBit = 21,
    kAutoSizeRefPointBit = 22,
    kAutoSizeHasMinHeightBit = 23,
    kAutoSizeMinHeightValueBit = 24,
    kAutoSizeHasMinWidthBit = 25,
    kAutoSizeMinWidthValueBit = 26,
    kAutoSizeNoLineBreakBit = 27,
    kFootnoteOptionsHasEnableOverridesBit = 28,
    kFootnoteOptionsHasSpanFootnotesAcrossBit = 29,
    kFootnoteOptionsMinimumSpacingValueBit = 30,
    kFootnoteOptionsSpaceBetweenFootnotesValueBit = 31,
    kUseVerticalRuleBit = 32,
    kVerticalRuleOffsetBit = 33,
    kVerticalRuleTopInsetBit = 34,
    kVerticalRuleInsetChainBit = 35,
    kVerticalRuleBottomInsetBit = 36,
    kVerticalRuleStrokeWidthBit = 37,
    kVerticalRuleStrokeColorBit = 38,
    kVerticalRuleStrokeTypeBit = 39,
    kVerticalRuleTintBit = 40,
    kVerticalRuleOverprintBit = 41,
    kNoBit = -1,  ///< The insets, which have a bit per side, and the rule's height mode, which is never compared.
};

constexpr OverrideMask Bit(MaskBit bit) { return bit == kNoBit ? 0 : OverrideMask{1} << bit; }
constexpr bool HasBit(OverrideMask mask, MaskBit bit) { return (mask & Bit(bit)) != 0; }

constexpr VoReal kRealTolerance = 1e-8;

inline bool Differ(VoReal a, VoReal b) { return std::abs(a - b) >= kRealTolerance; }
inline bool Differ(const VoRect& a, const VoRect& b) {
    return Differ(a.left, b.left) || Differ(a.top, b.top) || Differ(a.right, b.right) || Differ(a.bottom, b.bottom);
}
template <class T>
bool Differ(const T& a, const T& b) {
    return !(a == b);
}

/// Typed access to one field: its value, its state, and the data's and the utility's operations on it.
template <Field F>
struct FieldOf;

#define TFO_FIELD_TRAITS(Name, Type)                                                                      \
    template <>                                                                                           \
    struct FieldOf<Field::k##Name> {                                                                      \
        using Value = Type;                                                                               \
        static constexpr Field kField = Field::k##Name;                                                   \
        static constexpr MaskBit kBit = k##Name##Bit;                                                     \
        static Value Get(const ITextFrameOptionsData& data) { return data.Get##Name(); }                  \
        static State StateOf(const ITextFrameOptionsData& data) { return data.Get##Name##State(); }       \
        static void AddIn(ITextFrameOptionsData& data, const Value& value) { data.AddIn##Name(value); }   \
        static void Update(ITextFrameOptionsData& data, const Value& value) { data.Update##Name(value); } \
        static ErrorCode Apply(const ITextFrameOptionsUtils& utils, const UIDList& items,                 \
                               const ITextFrameOptionsData& source) {                                     \
            return utils.Set##Name(items, source);                                                        \
        }                                                                                                 \
    };

// The height mode has no bit: nothing compares or describes it.
inline constexpr MaskBit kVerticalRuleHeightModeBit = kNoBit;
TEXT_FRAME_OPTION_FIELDS(TFO_FIELD_TRAITS)
#undef TFO_FIELD_TRAITS

template <>
struct FieldOf<Field::kInsets> {
    using Value = VoRect;
    static constexpr Field kField = Field::kInsets;
    static constexpr MaskBit kBit = kNoBit;
    static Value Get(const ITextFrameOptionsData& data) { return data.GetInsets(); }
    static State StateOf(const ITextFrameOptionsData& data) {
        int32_t isRectangular = 0;
        return data.GetInsetsState(isRectangular);
    }
    static void AddIn(ITextFrameOptionsData& data, const Value& value) { data.AddInInsets(value); }
    static void Update(ITextFrameOptionsData& data, const Value& value) { data.UpdateInsets(value); }
    static ErrorCode Apply(const ITextFrameOptionsUtils& utils, const UIDList& items,
                           const ITextFrameOptionsData& source) {
        return utils.SetInsets(items, source);
    }
};

/// Calls `visit` with the typed access to a field known by its number.
template <class Visit>
decltype(auto) VisitField(Field field, Visit&& visit) {
    switch (field) {
#define TFO_FIELD_CASE(Name, Type) \
    case Field::k##Name: return visit(FieldOf<Field::k##Name>{});
        TEXT_FRAME_OPTION_FIELDS(TFO_FIELD_CASE)
#undef TFO_FIELD_CASE
        case Field::kInsets: break;
    }
    return visit(FieldOf<Field::kInsets>{});
}

/// A row of fields in a fixed order.
template <Field... Fields>
struct FieldList {
    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit(FieldOf<Fields>{}), ...);
    }
    template <class Test>
    static bool Any(Test&& test) {
        return (test(FieldOf<Fields>{}) || ...);
    }
};

using enum TextFrameOptionField;

/// The fields of each group in the order of its copy.
using GeneralFields =
    FieldList<kUseFixedWidthColumns, kColumnWidth, kNumberOfColumns, kInsets, kIgnoreWrap, kVerticalJustify,
              kMaxVJInterParaSpace, kVJBalanceColumns, kGutterWidth, kUseFlexibleWidthColumns, kFlexibleColumnWidthMax>;
using BaselineFields = FieldList<kFirstLineOffset, kMinFirstLineOffset, kUseCustomBaselineGridFlag, kStartingOffset,
                                 kRelativeOption, kIncrement, kBaselineFrameGridColor>;
using AutoSizeFields = FieldList<kAutoSizeDimension, kAutoSizeRefPoint, kAutoSizeHasMinHeight, kAutoSizeMinHeightValue,
                                 kAutoSizeHasMinWidth, kAutoSizeMinWidthValue, kAutoSizeNoLineBreak>;
using FootnoteFields = FieldList<kFootnoteOptionsHasEnableOverrides, kFootnoteOptionsHasSpanFootnotesAcross,
                                 kFootnoteOptionsMinimumSpacingValue, kFootnoteOptionsSpaceBetweenFootnotesValue>;
using ColumnRuleFields =
    FieldList<kUseVerticalRule, kVerticalRuleOffset, kVerticalRuleTopInset, kVerticalRuleInsetChain,
              kVerticalRuleBottomInset, kVerticalRuleStrokeWidth, kVerticalRuleStrokeColor, kVerticalRuleStrokeType,
              kVerticalRuleTint, kVerticalRuleOverprint>;

/// Calls `visit` with the field list of the group.
template <class Visit>
void WithFieldsOf(Group group, Visit&& visit) {
    switch (group) {
        case Group::kGeneral: return visit(GeneralFields{});
        case Group::kBaseline: return visit(BaselineFields{});
        case Group::kAutoSize: return visit(AutoSizeFields{});
        case Group::kFootnotes: return visit(FootnoteFields{});
        case Group::kColumnRules: return visit(ColumnRuleFields{});
    }
}

/// The group's values of `source`, written into `destination` by its Update operations, so that a style is marked
/// dirty and its fields changed.
inline void CopyGroup(Group group, const ITextFrameOptionsData& source, ITextFrameOptionsData& destination) {
    WithFieldsOf(
        group, [&](auto fields) { fields.ForEach([&](auto field) { field.Update(destination, field.Get(source)); }); });
}

}  // namespace tfo
