/*
 * Finds the objects that hold text-frame options, and moves options between them, a plain set of
 * values and an options-data source. A holder can have four option interfaces, each matching one
 * part of the set; an interface that it lacks is skipped. Callers first resolve items to holders,
 * then take `ValuesOf` the source and pass it to `Apply` with the chosen fields, which
 * `FieldsWithValue` can supply.
 */
#include "text/TextFrameOptionEdits.h"

#include "host/objectmodel/Utils.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/TextFrameOptionData.h"

namespace TextFrameOptionEdits {

namespace {

// The cases come from the member list, which pairs each field name with its path in the set. The
// insets are not in that list and have their own case.
void CopyField(TextFrameOptionValues& to, const TextFrameOptionValues& from, Field field) {
    switch (field) {
#define TEXT_FRAME_OPTION_COPY_CASE(Name, member) \
    case Field::k##Name: to.member = from.member; break;
        TEXT_FRAME_OPTION_MEMBERS(TEXT_FRAME_OPTION_COPY_CASE)
#undef TEXT_FRAME_OPTION_COPY_CASE
        case Field::kInsets: to.general.insets = from.general.insets; break;
    }
}

ITextFrameOptionsData::OptionState StateOf(const ITextFrameOptionsData& data, Field field) {
    switch (field) {
#define TEXT_FRAME_OPTION_STATE_CASE(Name, Type) \
    case Field::k##Name: return data.Get##Name##State();
        TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_STATE_CASE)
#undef TEXT_FRAME_OPTION_STATE_CASE
        case Field::kInsets: {
            // The getter demands this output argument; only the state that it returns matters
            // here.
            int32_t isRectangular = 0;
            return data.GetInsetsState(isRectangular);
        }
    }
    // Reached for a value that matches no case; `FieldsWithValue` then leaves that field out.
    return ITextFrameOptionsData::kNoValue;
}

}  // namespace

// The item itself is tried before its text content, so a workspace or a content object gives
// itself and a frame gives its content. Anything else gives a null reference.
UIDRef OptionsHolderOf(const UIDRef& item) {
    if (Has<ITextFramePrefs>(item)) return item;
    const auto boss = item.FindBoss();
    const UIDRef content = boss ? GetUIDRef(Utils<ITextLookupUtils>()->QueryTextContent(boss)) : UIDRef{};
    return Has<ITextFramePrefs>(content) ? content : UIDRef{};
}

UIDList OptionsHoldersOf(const UIDList& items) {
    UIDList holders(items.GetDataBase());
    for (const UIDRef item : items) {
        const UIDRef holder = OptionsHolderOf(item);
        // A frame and its own content in one list lead to the same holder, which must be listed
        // once. Only the UID is compared and kept, as the list belongs to one database.
        if (holder && !holders.Contains(holder.uid)) holders.Append(holder.uid);
    }
    return holders;
}

TextFrameOptionValues ValuesAt(const UIDRef& holder) {
    TextFrameOptionValues values;
    // A part whose interface is missing keeps its default values.
    if (const auto prefs = Query<ITextFramePrefs>(holder)) values.general = prefs->GetGeneralOptions();
    if (const auto grid = Query<IBaselineFrameGridData>(holder)) values.baselineGrid = grid->GetBaselineFrameGrid();
    if (const auto notes = Query<ITextFrameFootnoteOptionsData>(holder)) values.footnotes = notes->GetFootnoteOptions();
    if (const auto rule = Query<IVerticalColumnRuleData>(holder)) values.columnRule = rule->GetVerticalColumnRule();
    return values;
}

void Apply(const UIDRef& holder, std::span<const Field> fields, const TextFrameOptionValues& values) {
    // Whole parts are written back below, even for a single field, so the set must start from the
    // holder's present values. With `kInsets` alone in `fields`, the insets change and the other
    // options are set again to what they were.
    TextFrameOptionValues changed = ValuesAt(holder);
    for (const Field field : fields) CopyField(changed, values, field);
    if (const auto prefs = Query<ITextFramePrefs>(holder)) prefs->SetGeneralOptions(changed.general);
    if (const auto grid = Query<IBaselineFrameGridData>(holder)) grid->SetBaselineFrameGrid(changed.baselineGrid);
    if (const auto notes = Query<ITextFrameFootnoteOptionsData>(holder)) notes->SetFootnoteOptions(changed.footnotes);
    if (const auto rule = Query<IVerticalColumnRuleData>(holder)) rule->SetVerticalColumnRule(changed.columnRule);
}

// Replaces every part, so unlike `Apply` it has no need to read the holder first.
void ApplyAll(const UIDRef& holder, const TextFrameOptionValues& values) {
    if (const auto prefs = Query<ITextFramePrefs>(holder)) prefs->SetGeneralOptions(values.general);
    if (const auto grid = Query<IBaselineFrameGridData>(holder)) grid->SetBaselineFrameGrid(values.baselineGrid);
    if (const auto notes = Query<ITextFrameFootnoteOptionsData>(holder)) notes->SetFootnoteOptions(values.footnotes);
    if (const auto rule = Query<IVerticalColumnRuleData>(holder)) rule->SetVerticalColumnRule(values.columnRule);
}

// Reads each option without looking at its state; pair the result with `FieldsWithValue` where the
// source may lack values.
TextFrameOptionValues ValuesOf(const ITextFrameOptionsData& data) {
    TextFrameOptionValues values;
#define TEXT_FRAME_OPTION_READ(Name, member) values.member = data.Get##Name();
    TEXT_FRAME_OPTION_MEMBERS(TEXT_FRAME_OPTION_READ)
#undef TEXT_FRAME_OPTION_READ
    values.general.insets = data.GetInsets();
    return values;
}

std::vector<Field> FieldsWithValue(const ITextFrameOptionsData& data, std::span<const Field> fields) {
    std::vector<Field> found;
    for (const Field field : fields) {
        // A value is fit to apply if it is the one value found or was changed. Of three fields
        // with the states `kOneValue`, `kNoValue` and `changed`, the first and third are returned,
        // in the order given.
        const auto state = StateOf(data, field);
        if (state == ITextFrameOptionsData::kOneValue || state == ITextFrameOptionsData::changed)
            found.push_back(field);
    }
    return found;
}

}  // namespace TextFrameOptionEdits
