/*
 * Keeps the text-frame options of an object style on top of the host's data class, which holds the
 * values and merges new ones in. Collecting, resetting, adding in and updating share one order:
 * PreDirty, the base's work, then a pass over the states that turns or expects them to be
 * `changed`. CopyFrom and a read fill the values directly instead and finish with MarkAllChanged.
 */
#include <string>

#include "host/text/CTextFrameOptionsData.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/conversion/TextFrameOptionsConversion.h"

namespace {

using Field = TextFrameOptionField;
using OptionState = ITextFrameOptionsData::OptionState;

constexpr InsetSide kInsetSides[]{kInsetLeft, kInsetTop, kInsetRight, kInsetBottom};

/// The text that an Update reports when its field did not end up changed: the base's name of the field's state.
std::string UnchangedStateReport(std::string_view fieldName) {
    // "ColumnWidth" becomes "fColumnWidthState == ITextFrameOptionsData::changed". The three names
    // below do not follow that pattern, so their whole state name is replaced.
    std::string state = "f" + std::string(fieldName) + "State";
    if (fieldName == "UseCustomBaselineGridFlag") state = "fUsageFlagState";
    if (fieldName == "BaselineFrameGridColor") state = "fBaselineFrameGridColorUIDState";
    if (fieldName == "VerticalRuleStrokeColor") state = "fVerticalRuleStrokeColorUIDState";
    return state + " == ITextFrameOptionsData::changed";
}

/// Whether all four sides are the same, as the insets of a frame that is not rectangular are.
bool HasEqualSides(const VoRect& insets) {
    return AreEqual(insets.bottom, insets.top) && AreEqual(insets.left, insets.top) &&
           AreEqual(insets.right, insets.top);
}

/// The text-frame options that an object style keeps. Every value it receives is one the style defines, so its state
/// ends up `changed`; the states are not stored.
class ObjStylesTextFrameOptData final : public CTextFrameOptionsData {
public:
    // The base constructor has already set its values and states when NormaliseStates looks at
    // them. There is no PreDirty, unlike in Reset, because construction is not an edit.
    explicit ObjStylesTextFrameOptData(IVoUnknown* boss) : CTextFrameOptionsData(boss) { NormaliseStates(); }

    bool ProcessTextFrameOptions(const UIDList& frames) override {
        // Must come before the base touches a value: the host's undo snapshot is taken at this
        // point by writing the object, and a later call would save the new values as the old ones.
        PreDirty();
        const bool collected = CTextFrameOptionsData::ProcessTextFrameOptions(frames);
        // Runs whatever the base returned, so the states are in order even when nothing was
        // collected.
        NormaliseStates();
        return collected;
    }

    void Reset() override {
        PreDirty();
        CTextFrameOptionsData::Reset();
        NormaliseStates();
    }

    void CopyFrom(const ITextFrameOptionsData* source) override {
        if (!source) return;
        PreDirty();  // The values change here, so a style's copy is saved and can be undone.
        // The values are written past the setters, so no field's state moves until MarkAllChanged
        // at the end. An option added to the values needs its own line here, or a copied style
        // silently keeps its former value.
        TextFrameOptionValues& values = Values();
        TextFrameGeneralOptions& general = values.general;
        general.columns.numberOfColumns = source->GetNumberOfColumns();
        general.columns.useFixedWidthColumns = source->GetUseFixedWidthColumns();
        general.columns.columnWidth = source->GetColumnWidth();
        general.columns.gutterWidth = source->GetGutterWidth();
        general.verticalJustify = source->GetVerticalJustify();
        general.maxVJInterParaSpace = source->GetMaxVJInterParaSpace();
        general.vjBalanceColumns = source->GetVJBalanceColumns();
        general.firstLineOffset = source->GetFirstLineOffset();
        general.minFirstLineOffset = source->GetMinFirstLineOffset();
        general.insets = source->GetInsets();
        general.ignoreWrap = source->GetIgnoreWrap();

        BaselineFrameGrid& grid = values.baselineGrid;
        grid.useCustomGrid = source->GetUseCustomBaselineGridFlag();
        grid.startingOffset = source->GetStartingOffset();
        grid.relativeOption = source->GetRelativeOption();
        grid.increment = source->GetIncrement();
        // A source on the layer's colour leaves the colour that this style has.
        if (const UID color = source->GetBaselineFrameGridColor(); color != kInvalidUID) grid.color = color;

        general.columns.useFlexibleWidthColumns = source->GetUseFlexibleWidthColumns();
        general.columns.flexibleColumnWidthMax = source->GetFlexibleColumnWidthMax();

        TextFrameAutoSize& autoSize = general.autoSize;
        autoSize.dimension = source->GetAutoSizeDimension();
        autoSize.refPoint = source->GetAutoSizeRefPoint();
        autoSize.hasMinHeight = source->GetAutoSizeHasMinHeight();
        autoSize.minHeight = source->GetAutoSizeMinHeightValue();
        autoSize.hasMinWidth = source->GetAutoSizeHasMinWidth();
        autoSize.minWidth = source->GetAutoSizeMinWidthValue();
        autoSize.noLineBreak = source->GetAutoSizeNoLineBreak();

        TextFrameFootnoteOptions& footnotes = values.footnotes;
        footnotes.enableOverrides = source->GetFootnoteOptionsHasEnableOverrides();
        footnotes.spanFootnotesAcross = source->GetFootnoteOptionsHasSpanFootnotesAcross();
        footnotes.minimumSpacing = source->GetFootnoteOptionsMinimumSpacingValue();
        footnotes.spaceBetweenFootnotes = source->GetFootnoteOptionsSpaceBetweenFootnotesValue();

        VerticalColumnRule& rule = values.columnRule;
        rule.useVerticalRule = source->GetUseVerticalRule();
        rule.offset = source->GetVerticalRuleOffset();
        rule.topInset = source->GetVerticalRuleTopInset();
        rule.insetChain = source->GetVerticalRuleInsetChain();
        rule.bottomInset = source->GetVerticalRuleBottomInset();
        rule.strokeWidth = source->GetVerticalRuleStrokeWidth();
        rule.strokeColor = source->GetVerticalRuleStrokeColor();
        rule.strokeType = source->GetVerticalRuleStrokeType();
        rule.tint = source->GetVerticalRuleTint();
        rule.overprint = source->GetVerticalRuleOverprint();
        rule.heightMode = source->GetVerticalRuleHeightMode();
        MarkAllChanged();
    }

    bool CanPreview() const override { return false; }

// Defines the AddIn and Update overrides for each field in the host's list. Name serves three
// times: as the enumerator Field::k##Name, as the method suffix and as the text for the report.
// The base call has to stay qualified, since an unqualified one would call the override itself
// without end. The insets are written by hand below because their four sides have states of their
// own.
#define OBJSTYLES_TEXT_FRAME_OPTION_SETTERS(Name, Type)                                          \
    void AddIn##Name(Type value) override {                                                      \
        AddInField(Field::k##Name, [&] { CTextFrameOptionsData::AddIn##Name(value); });          \
    }                                                                                            \
    void Update##Name(Type value) override {                                                     \
        UpdateField(Field::k##Name, #Name, [&] { CTextFrameOptionsData::Update##Name(value); }); \
    }
    TEXT_FRAME_OPTION_FIELDS(OBJSTYLES_TEXT_FRAME_OPTION_SETTERS)
#undef OBJSTYLES_TEXT_FRAME_OPTION_SETTERS

    void AddInInsets(const VoRect& insets) override {
        PreDirty();
        // Held by value, because the base call below may overwrite the insets and the old sides
        // are needed again at the end.
        const VoRect held = GetInsets();
        // Done before the base merges. Held sides of 4, 4, 4 and 6 turn a non-rectangular
        // selection type into a rectangular one; four sides of 4 leave it alone.
        if (GetSelectionType() == kNonRectangular && !HasEqualSides(held)) SetSelectionTypeValue(kRectangular);
        CTextFrameOptionsData::AddInInsets(insets);
        if (GetState(Field::kInsets) == kOneValue) SetState(Field::kInsets, changed);
        for (const InsetSide side : kInsetSides) {
            const OptionState state = GetInsetSideState(side);
            // A side without a value is marked too, which is wider than the test for the whole
            // field above. A mixed side is left as it is, because pick below depends on seeing
            // kMixed.
            if (state == kNoValue || state == kOneValue) SetInsetSideState(side, changed);
        }
        if (GetState(Field::kInsets) != kMixed) return;
        // A side that differs among the frames takes the new one; the others keep what they held.
        const auto pick = [&](InsetSide side, VoReal fresh, VoReal kept) {
            return GetInsetSideState(side) == kMixed ? fresh : kept;
        };
        // Suppose the base marks just the left side mixed, with held left 4 and top 6 and new left
        // 9 and top 6: left becomes 9, and top stays 6 along with the other held sides.
        Values().general.insets = {pick(kInsetLeft, insets.left, held.left), pick(kInsetTop, insets.top, held.top),
                                   pick(kInsetRight, insets.right, held.right),
                                   pick(kInsetBottom, insets.bottom, held.bottom)};
    }

    void UpdateInsets(const VoRect& insets) override {
        UpdateField(Field::kInsets, "Insets", [&] { CTextFrameOptionsData::UpdateInsets(insets); });
    }

    void SetSelectionType(SelectionTypes type) override {
        Verify(type != mixedOrUnsupported, "selectionType != mixedOrUnsupported");
        SetHasData(true);
        SetSelectionTypeState(kOneValue);
        SetSelectionTypeValue(type);
    }

    void ReadWrite(IVoStream& stream) {
        // One call serves reading and writing, so the stored order cannot differ between them. The
        // states, selection type and has-data flag are not passed, so after a read they have to be
        // set again.
        XferTextFrameOptions(stream, TextFrameOptionsForm::kCurrent, Values(), reserved1_, reserved2_);
        // Only a read marks the states: this host takes its undo snapshot through a write before each change, and
        // marking there would turn the change that follows into a merge.
        if (stream.IsReading()) MarkAllChanged();
    }

private:
    template <class AddIn>
    void AddInField(Field field, AddIn addIn) {
        PreDirty();
        addIn();
        // A field that the base leaves mixed stays mixed; unlike UpdateField, that is a valid
        // outcome here and is not reported.
        if (GetState(field) == kOneValue) SetState(field, changed);
    }

    template <class Update>
    void UpdateField(Field field, std::string_view name, Update update) {
        PreDirty();
        SetHasData(true);
        // Put back to one value first, so that a `changed` left by an earlier call cannot pass for
        // the result of this one. The check after update() then tests what the base did this time.
        SetState(field, kOneValue);
        update();
        if (GetState(field) != changed) ASSERT_FUNC(UnchangedStateReport(name));
    }

    /// After construction, `Reset` and collecting from frames.
    void NormaliseStates() {
        // Replaces whatever selection type the collecting found, so a style filled from
        // non-rectangular frames still counts as rectangular.
        SetSelectionTypeValue(kRectangular);
        SetSelectionTypeState(kOneValue);
        SetHasData(true);
        for (int32_t i = 0; i < kTextFrameOptionFieldCount; ++i) {
            const auto field = static_cast<Field>(i);
            // Just single values are promoted: a field on which the collected frames differ keeps
            // its mixed state. The cast in this loop needs the Field enumerators to run from 0
            // without gaps.
            if (GetState(field) == kOneValue) SetState(field, changed);
        }
        for (const InsetSide side : kInsetSides) {
            if (GetInsetSideState(side) == kOneValue) SetInsetSideState(side, changed);
        }
        // A column width counts only with fixed-width columns, and the number of columns only
        // without flexible ones. These two lines override even a state of `changed`.
        if (!GetUseFixedWidthColumns()) SetState(Field::kColumnWidth, kNoValue);
        if (GetUseFlexibleWidthColumns()) SetState(Field::kNumberOfColumns, kNoValue);
    }

    /// After a read or a copy: every value is one the style defines.
    void MarkAllChanged() {
        SetSelectionTypeValue(kRectangular);
        SetSelectionTypeState(kOneValue);
        SetHasData(true);
        // No state is looked at first, so mixed and missing ones are overwritten as well, and the
        // two column exceptions of NormaliseStates do not apply.
        for (int32_t i = 0; i < kTextFrameOptionFieldCount; ++i) SetState(static_cast<Field>(i), changed);
        for (const InsetSide side : kInsetSides) SetInsetSideState(side, changed);
    }

    // Kept for the stored form; nothing reads them.
    bool reserved1_ = true;
    bool reserved2_ = true;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjStylesTextFrameOptData, kObjStylesTextFrameOptDataImpl);
