#include "pageitems/basic/objectstyles/conversion/TextFrameOptionsConversion.h"

#include <variant>

#include "host/values/IVoStream.h"

namespace {

constexpr VoReal kSmallestIncrement = 1e-8;
constexpr VoReal kIncrementInPlaceOfNone = 12.0;

/// A field of the 6.25 form, as one transfer call, with the value that its temporary starts with.
using Field = std::variant<VoReal, int32_t, bool, int16_t, UID>;

enum class Role { kOther, kIncrement };

struct StoredField {
    Field initial;
    Role role = Role::kOther;
};

/// In stream order.
const StoredField kOldForm[] = {
    {VoReal{0}},                                  // column width
    {VoReal{0}},                                  // gutter width
    {VoReal{0}},                                  // minimum first-line offset
    {VoReal{0}},                                  // paragraph spacing limit of justified frames
    {VoReal{0}},                                  // inset left
    {VoReal{0}},                                  // inset right
    {VoReal{0}},                                  // inset top
    {VoReal{0}},                                  // inset bottom
    {int32_t{0}},                                 // number of columns
    {false},                                      // fixed-width columns
    {false},                                      // ignore text wrap
    {int16_t{0}},                                 // vertical justification
    {int16_t{1}},                                 // first-line offset
    {false},                                      // first reserved flag
    {false},                                      // second reserved flag
    {false},                                      // custom baseline grid
    {VoReal{0}},                                  // grid starting offset
    {int16_t{3}},                                 // grid relative option
    {kIncrementInPlaceOfNone, Role::kIncrement},  // grid increment
    {UID{}},                                      // grid colour
};

void Transfer(IVoStream& stream, Field& field) {
    std::visit(
        [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, VoReal>) stream.XferReal(value);
            if constexpr (std::is_same_v<T, int32_t>) stream.XferInt32(value);
            if constexpr (std::is_same_v<T, bool>) stream.XferBool(value);
            if constexpr (std::is_same_v<T, int16_t>) stream.XferInt16(value);
            if constexpr (std::is_same_v<T, UID>) stream.XferReference(value);
        },
        field);
}

void XferStrokeType(IVoStream& stream, StrokeType& strokeType) {
    StrokeType transferred = stream.IsReading() ? StrokeType{} : strokeType;
    stream.XferReference(transferred.style);
    stream.XferID(transferred.kind);
    if (stream.IsReading()) strokeType = transferred;
}

}  // namespace

void XferTextFrameOptions(IVoStream& stream, TextFrameOptionsForm form, TextFrameOptionValues& values, bool& reserved1,
                          bool& reserved2) {
    const bool current = form == TextFrameOptionsForm::kCurrent;
    TextFrameGeneralOptions& general = values.general;
    TextFrameColumns& columns = general.columns;
    TextFrameAutoSize& autoSize = general.autoSize;
    BaselineFrameGrid& grid = values.baselineGrid;
    TextFrameFootnoteOptions& footnotes = values.footnotes;
    VerticalColumnRule& rule = values.columnRule;

    stream.XferReal(columns.columnWidth);
    stream.XferReal(columns.gutterWidth);
    stream.XferReal(general.minFirstLineOffset);
    stream.XferReal(general.maxVJInterParaSpace);
    if (current) stream.XferBool(general.vjBalanceColumns);
    stream.XferReal(general.insets.left);
    stream.XferReal(general.insets.right);
    stream.XferReal(general.insets.top);
    stream.XferReal(general.insets.bottom);
    stream.XferInt32(columns.numberOfColumns);
    stream.XferBool(columns.useFixedWidthColumns);
    stream.XferBool(general.ignoreWrap);
    stream.XferAs<int16_t>(general.verticalJustify);
    stream.XferAs<int16_t>(general.firstLineOffset);
    stream.XferBool(reserved1);
    stream.XferBool(reserved2);
    stream.XferBool(grid.useCustomGrid);
    stream.XferReal(grid.startingOffset);
    stream.XferAs<int16_t>(grid.relativeOption);
    stream.XferReal(grid.increment);
    stream.XferReference(grid.color);
    if (!current) return;
    stream.XferBool(columns.useFlexibleWidthColumns);
    stream.XferReal(columns.flexibleColumnWidthMax);
    stream.XferAs<int16_t>(autoSize.dimension);
    stream.XferAs<int16_t>(autoSize.refPoint);
    stream.XferBool(autoSize.hasMinHeight);
    stream.XferReal(autoSize.minHeight);
    stream.XferBool(autoSize.hasMinWidth);
    stream.XferReal(autoSize.minWidth);
    stream.XferBool(autoSize.noLineBreak);
    stream.XferBool(footnotes.enableOverrides);
    stream.XferBool(footnotes.spanFootnotesAcross);
    stream.XferReal(footnotes.minimumSpacing);
    stream.XferReal(footnotes.spaceBetweenFootnotes);
    stream.XferBool(rule.useVerticalRule);
    stream.XferReal(rule.offset);
    stream.XferReal(rule.topInset);
    stream.XferBool(rule.insetChain);
    stream.XferReal(rule.bottomInset);
    stream.XferReal(rule.strokeWidth);
    stream.XferReference(rule.strokeColor);
    XferStrokeType(stream, rule.strokeType);
    stream.XferReal(rule.tint);
    stream.XferBool(rule.overprint);
    stream.XferAs<int16_t>(rule.heightMode);
}

void PadTextFrameOptionsStream(IVoStream& in, IVoStream& out) {
    TextFrameOptionValues values;
    bool reserved1 = true;
    bool reserved2 = true;
    XferTextFrameOptions(in, TextFrameOptionsForm::kFormat6_26, values, reserved1, reserved2);
    XferTextFrameOptions(out, TextFrameOptionsForm::kCurrent, values, reserved1, reserved2);
}

void ConvertTextFrameOptionsStream(IVoStream& in, IVoStream& out) {
    for (const StoredField& stored : kOldForm) {
        Field field = stored.initial;
        Transfer(in, field);
        // Written as "not above" so that a stored NaN, which no comparison holds for, is replaced as well.
        if (stored.role == Role::kIncrement && !(std::get<VoReal>(field) > kSmallestIncrement)) {
            field = kIncrementInPlaceOfNone;
        }
        Transfer(out, field);
    }
}
