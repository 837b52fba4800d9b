/*
 * Keeps an object's baseline grid, footnote options and column rule, one class per group, each
 * holding a single value that is read, replaced and streamed as a whole. The column data holds
 * nothing itself: it reads and changes the columns inside the general options of the
 * `ITextFramePrefs` on the same object, which therefore must have one. The stored forms come from
 * the transfer functions, so a change there changes what these classes read and write.
 */
#include "host/text/ITextFramePrefs.h"
#include "host/text/TextFrameOptionData.h"
#include "objectmodel/HostImplementation.h"
#include "text/TextFrameOptionTransfer.h"

namespace {

/// One group of options, stored as it is.
template <class I, class Value, void (*kXfer)(IVoStream&, Value&)>
class StoredGroup : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    // Serves both directions: `kXfer` gets `value_` by reference, and the stream decides whether
    // it is filled or written out.
    void ReadWrite(IVoStream& stream) { kXfer(stream, value_); }

protected:
    const Value& Held() const { return value_; }
    // `this->` is needed because `Store` comes from a base that depends on `I`, where an
    // unqualified name would not be found.
    void Hold(const Value& value) { this->Store(value_, value); }

private:
    Value value_;
};

class StoredBaselineFrameGrid final
    : public StoredGroup<IBaselineFrameGridData, BaselineFrameGrid, XferBaselineFrameGrid> {
public:
    using StoredGroup::StoredGroup;
    const BaselineFrameGrid& GetBaselineFrameGrid() const override { return Held(); }
    void SetBaselineFrameGrid(const BaselineFrameGrid& grid) override { Hold(grid); }
};

class StoredFootnoteOptions final
    : public StoredGroup<ITextFrameFootnoteOptionsData, TextFrameFootnoteOptions, XferFootnoteOptions> {
public:
    using StoredGroup::StoredGroup;
    const TextFrameFootnoteOptions& GetFootnoteOptions() const override { return Held(); }
    void SetFootnoteOptions(const TextFrameFootnoteOptions& options) override { Hold(options); }
};

class StoredVerticalColumnRule final
    : public StoredGroup<IVerticalColumnRuleData, VerticalColumnRule, XferVerticalColumnRule> {
public:
    using StoredGroup::StoredGroup;
    const VerticalColumnRule& GetVerticalColumnRule() const override { return Held(); }
    void SetVerticalColumnRule(const VerticalColumnRule& rule) override { Hold(rule); }
};

/// The columns of a multi-column item, which its general options keep.
class FrameColumnWidthData final : public CVoUnknown<IFrameColumnWidthData> {
public:
    using CVoUnknown::CVoUnknown;

    TextFrameColumns GetColumns() const override { return Sibling<ITextFramePrefs>()->GetGeneralOptions().columns; }

    void SetColumns(const TextFrameColumns& columns) override {
        auto* prefs = Sibling<ITextFramePrefs>();
        // Works on a copy because `SetGeneralOptions` replaces the whole group: going from one
        // column to two must hand back the insets, the auto-size and the rest as they were.
        TextFrameGeneralOptions options = prefs->GetGeneralOptions();
        options.columns = columns;
        prefs->SetGeneralOptions(options);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StoredBaselineFrameGrid);
DEFINE_HOST_IMPLEMENTATION(StoredFootnoteOptions);
DEFINE_HOST_IMPLEMENTATION(StoredVerticalColumnRule);
DEFINE_HOST_IMPLEMENTATION(FrameColumnWidthData);
