// The commands, utility and suite through which text frames and the defaults take text-frame options.

#include "text/TextFrameOptionCommands.h"
#include "host/commands/Command.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/ILayoutTarget.h"
#include "host/text/ITextFrameOptionsSuite.h"
#include "host/text/ITextFrameOptionsUtils.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/TextFrameOptionCmdData.h"
#include "host/text/TextFrameOptionData.h"
#include "objectmodel/HostImplementation.h"
#include "text/TextFrameOptionEdits.h"

namespace {

namespace Edits = TextFrameOptionEdits;
using Field = TextFrameOptionField;

/// Gives the frames of its item list some fields of a set of options.
class SetTextFrameOptionsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const TextFrameOptionsChange& change = Data<ITextFrameOptionsChangeData>().Get();
        // The item list may name frames or the objects that hold their options; `OptionsHoldersOf`
        // resolves both and gives each holder once. `change.values` is a full set, of which only
        // the members named in `change.fields` are copied.
        for (const UIDRef holder : Edits::OptionsHoldersOf(Items())) Edits::Apply(holder, change.fields, change.values);
    }
    VoString CreateName() const override { return "Text Frame Options"; }
};

/// Changes the columns of the frames of its item list; what the change leaves at -1, or unset, stays.
class SetTextColumnsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const TextColumnChange& change = Data<ITextColumnCmdData>().Get();
        for (const UIDRef holder : Edits::OptionsHoldersOf(Items())) {
            const auto data = Query<IFrameColumnWidthData>(holder);
            if (!data) continue;
            // The current columns are the base of the change, so what it leaves out is written
            // back as it was. With 2 columns and a gutter of 12, a change to 3 columns that has -1
            // as its gutter gives 3 columns and a gutter of 12.
            TextFrameColumns columns = data->GetColumns();
            if (change.numberOfColumns != -1) columns.numberOfColumns = change.numberOfColumns;
            if (!AreEqual(change.gutterWidth, -1.0)) columns.gutterWidth = change.gutterWidth;
            // This tests whether the switch is given, not whether it is on: a switch given as
            // false still turns the option off.
            if (change.useFixedWidthColumns) columns.useFixedWidthColumns = *change.useFixedWidthColumns;
            if (change.useFlexibleWidthColumns) columns.useFlexibleWidthColumns = *change.useFlexibleWidthColumns;
            // The width counts only if the frame ends up with fixed-width columns, so the switches
            // have to be merged before this test. A change that holds just a width of 100 sets it
            // on frames that already use fixed widths and leaves the width of the others alone.
            if (columns.useFixedWidthColumns && !AreEqual(change.columnWidth, -1.0)) {
                columns.columnWidth = change.columnWidth;
            }
            // The same rule holds for the maximum width, judged by the merged switch for flexible
            // widths.
            if (columns.useFlexibleWidthColumns && !AreEqual(change.flexibleColumnWidthMax, -1.0)) {
                columns.flexibleColumnWidthMax = change.flexibleColumnWidthMax;
            }
            data->SetColumns(columns);
        }
    }
    VoString CreateName() const override { return "Text Frame Columns"; }
};

/// Changes the insets of the frames of its item list, but the sides that its `IIntData` names.
class SetTextInsetCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // A bit mask in which a set bit protects its side. With `kInsetLeft | kInsetTop`, insets
        // of 5 all round and a wanted inset of 12, left and top stay 5 while right and bottom
        // become 12. Zero changes all four sides.
        const int32_t kept = Data<IIntData>().Get();
        const InsetChange& change = Data<IInsetCmdData>().Get();
        // Insets given side by side win over the single inset, which otherwise serves for all four
        // sides.
        const VoRect wanted = change.insets.value_or(VoRect{change.inset, change.inset, change.inset, change.inset});
        for (const UIDRef holder : Edits::OptionsHoldersOf(Items())) {
            const auto prefs = Query<ITextFramePrefs>(holder);
            if (!prefs) continue;
            // The insets are one part of the general options, which can only be set as a whole
            // here; reading them first keeps the other parts.
            TextFrameGeneralOptions options = prefs->GetGeneralOptions();
            VoRect& insets = options.insets;
            if (!(kept & kInsetLeft)) insets.left = wanted.left;
            if (!(kept & kInsetTop)) insets.top = wanted.top;
            if (!(kept & kInsetRight)) insets.right = wanted.right;
            if (!(kept & kInsetBottom)) insets.bottom = wanted.bottom;
            prefs->SetGeneralOptions(options);
        }
    }
    VoString CreateName() const override { return "Text Frame Insets"; }
};

/// One command that gives the text frames among `items` those fields of `source`; none for no text frame.
ErrorCode ApplyFields(const UIDList& items, const ITextFrameOptionsData& source, std::vector<Field> fields) {
    const UIDList holders = Edits::OptionsHoldersOf(items);
    // Having nothing to change counts as success.
    if (holders.IsEmpty()) return kSuccess;
    // `ValuesOf` reads every option of the source, whatever its state, so `fields` alone decides
    // what reaches the frames.
    return NewCommand(kSetTextFrameOptionsCmdBoss, holders)
        .Set<ITextFrameOptionsChangeData>(TextFrameOptionsChange{Edits::ValuesOf(source), std::move(fields)})
        .Process();
}

// Holds no state: its setters differ only in the fields that they pass to `ApplyFields`. The
// caller has chosen the field by choosing the setter, so the state of the source's value is not
// consulted, as it is in the suite's `Apply`.
class TextFrameOptionsUtils final : public CVoUnknown<ITextFrameOptionsUtils> {
public:
    using CVoUnknown::CVoUnknown;

// Makes one setter for each entry of the field list, so a new entry gets its setter without
// further code here. `Type` is part of the list's form and is not used.
#define TEXT_FRAME_OPTION_UTILS_SETTER(Name, Type)                                                  \
    ErrorCode Set##Name(const UIDList& items, const ITextFrameOptionsData& source) const override { \
        return ApplyFields(items, source, {Field::k##Name});                                        \
    }
    TEXT_FRAME_OPTION_FIELDS(TEXT_FRAME_OPTION_UTILS_SETTER)
#undef TEXT_FRAME_OPTION_UTILS_SETTER

    ErrorCode SetInsets(const UIDList& items, const ITextFrameOptionsData& source) const override {
        // The insets are not an entry of the field list and need this setter of their own.
        return ApplyFields(items, source, {Field::kInsets});
    }

    ErrorCode SetColumnWidths(const UIDList& items, const ITextFrameOptionsData& source,
                              ColumnWidthSelector selector) const override {
        // The gutter is independent of the kind of column. For the other selectors the source's
        // own switch picks the width: with flexible columns on, the maximum width is applied and
        // `kColumnWidth` is left out.
        if (selector == ColumnWidthSelector::kGutterWidth) return ApplyFields(items, source, {Field::kGutterWidth});
        const Field width = source.GetUseFlexibleWidthColumns() ? Field::kFlexibleColumnWidthMax : Field::kColumnWidth;
        return ApplyFields(items, source, {width});
    }

    ErrorCode SetVerticalRuleOptions(const UIDList& items, const ITextFrameOptionsData& source) const override {
        return ApplyFields(items, source, {std::begin(Edits::kRuleFields), std::end(Edits::kRuleFields)});
    }
};

/// On the layout selection, for the text frames among its items; on a workspace, for its defaults.
class TextFrameOptionsSuite final : public CVoUnknown<ITextFrameOptionsSuite> {
public:
    using CVoUnknown::CVoUnknown;

    // True as soon as one holder is found, so a selection that mixes text frames with other items
    // qualifies.
    bool CanGetTextFrameOptions() const override { return !Holders().IsEmpty(); }

    bool AddInTextFrameOptions(ITextFrameOptionsData& data) const override {
        return data.ProcessTextFrameOptions(Holders());
    }
    bool AddInBaselineFrameGridOptions(ITextFrameOptionsData& data, bool onlyCustomGrids) const override {
        return data.ProcessBaselineFrameGridOptions(Holders(), onlyCustomGrids);
    }
    bool AddInTextFrameFootnoteOptions(ITextFrameOptionsData& data) const override {
        return data.ProcessTextFrameFootnoteOptions(Holders());
    }
    bool AddInTextFrameVerticalRuleOptions(ITextFrameOptionsData& data) const override {
        return data.ProcessTextFrameVerticalRuleOptions(Holders());
    }

    bool CanApplyTextFrameOptions() const override { return CanGetTextFrameOptions(); }

    ErrorCode ApplyTextFrameOptions(const ITextFrameOptionsData& data) override {
        // The four apply methods differ only in the group of fields they offer; `Apply` narrows
        // the group to what the data can give.
        return Apply(data, Edits::kGeneralFields);
    }
    ErrorCode ApplyBaselineFrameGridOptions(const ITextFrameOptionsData& data) override {
        return Apply(data, Edits::kBaselineGridFields);
    }
    ErrorCode ApplyTextFrameFootnoteOptions(const ITextFrameOptionsData& data) override {
        return Apply(data, Edits::kFootnoteFields);
    }
    ErrorCode ApplyTextFrameVerticalRuleOptions(const ITextFrameOptionsData& data) override {
        return Apply(data, Edits::kRuleAndHeightFields);
    }

private:
    /// The selection's text frames, or the workspace itself.
    UIDList Holders() const {
        // The presence of an `ILayoutTarget` sibling is what tells a selection from a workspace,
        // here and in `Apply`.
        if (const auto target = Sibling<ILayoutTarget>()) {
            return Edits::OptionsHoldersOf(target->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep));
        }
        // A workspace with text-frame preferences is its own holder, so the list has that one
        // entry.
        return Edits::OptionsHoldersOf(UIDList(GetUIDRef(this)));
    }

    /// The fields of the group that the data has values for: on frames through one command, on the defaults in
    /// place (the caller's command holds the change).
    ErrorCode Apply(const ITextFrameOptionsData& data, std::span<const Field> group) {
        // Fields without a usable value are dropped, so the frames keep what they have there. If
        // none is left, no command is made and the call succeeds.
        std::vector<Field> fields = Edits::FieldsWithValue(data, group);
        if (fields.empty()) return kSuccess;
        if (Sibling<ILayoutTarget>()) return ApplyFields(Holders(), data, std::move(fields));
        // Read once, as the same values go to each holder.
        const TextFrameOptionValues values = Edits::ValuesOf(data);
        for (const UIDRef holder : Holders()) Edits::Apply(holder, fields, values);
        return kSuccess;
    }
};

using TextFrameOptionsChangeData = CValueData<ITextFrameOptionsChangeData>;
using TextColumnCmdData = CValueData<ITextColumnCmdData>;
using InsetCmdData = CValueData<IInsetCmdData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextFrameOptionsChangeData);
DEFINE_HOST_IMPLEMENTATION(TextColumnCmdData);
DEFINE_HOST_IMPLEMENTATION(InsetCmdData);
DEFINE_HOST_IMPLEMENTATION(SetTextFrameOptionsCmd);
DEFINE_HOST_IMPLEMENTATION(SetTextColumnsCmd);
DEFINE_HOST_IMPLEMENTATION(SetTextInsetCmd);
DEFINE_HOST_IMPLEMENTATION(TextFrameOptionsUtils);
DEFINE_HOST_IMPLEMENTATION(TextFrameOptionsSuite);
