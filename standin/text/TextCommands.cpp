/*
 * Changes stories through commands that insert text, anchor an item or apply a paragraph style.
 * `TextModelCommands` builds the insert and style commands with its own object as their item, and
 * hands them back for the caller to run. An insert command carries a range and the offsets of the
 * paragraph breaks but not the characters, so a story learns only lengths and paragraph ends.
 */
#include "host/commands/CmdUtils.h"
#include "host/commands/Command.h"
#include "host/notify/ISubject.h"
#include "host/styles/StyleIDs.h"
#include "host/text/ITextModelCommands.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "text/ParagraphRuns.h"
#include "text/Stories.h"
#include "text/Story.h"

namespace {

/// Makes room for the characters of its range, and ends a paragraph at each of its paragraph breaks.
class InsertTextCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const auto [start, end] = Data<IRangeData>().Get();
        const auto story = Query<Story>(Items().First());
        // The room has to be made first, since the breaks below are positions in the text as it
        // stands after the insert. A failure here leaves the paragraphs untouched.
        if (!story || !story->Insert(start, end - start)) return Fail();
        const auto breaks = Query<IParagraphBreaksData>(this);
        const auto paragraphs = Query<ParagraphRuns>(Items().First());
        // Missing break data or paragraph runs are no failure: the text stays inserted and no
        // paragraph is ended.
        if (!breaks || !paragraphs) return;
        // Offsets count from the start of the inserted text. For four characters at index 10 whose
        // third is a break, the range is 10 to 14, the offset is 2 and the break goes to 12.
        for (const TextIndex offset : breaks->Get()) paragraphs->Break(start + offset);
    }

    VoString CreateName() const override { return "Typing"; }
};

class AnchorItemCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // Only the start of the range matters here; its end is ignored.
        if (!Stories::AnchorAt(Data<IUIDData>().Get(), Items().First(), Data<IRangeData>().Get().start)) Fail();
    }

    VoString CreateName() const override { return "Anchor Item"; }
};

/// Gives the paragraphs of its range a paragraph style of their stories' database, or the chain that begins with it.
class ApplyParaStyleCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        // Only the UID of the style data is used, paired with the database of the items. The class
        // check below then refuses a UID that is no paragraph style in that database.
        const UIDRef style{Items().GetDataBase(), Data<IUIDData>().Get().uid};
        if (!HasItems() || GetClass(style) != kParaStyleBoss) return Fail();
        const TextSpan range = Data<IRangeData>().Get();
        const bool applyNextStyles = Data<IBoolData>().Get();
        for (const auto& paragraphs : ItemsWith<ParagraphRuns>())
            paragraphs->ApplyStyle(range, style.uid, applyNextStyles);
    }

    void DoNotify() override {
        // The change is announced at the root object of the database, not at the single stories,
        // so one notice covers all items.
        const auto document = Query<ISubject>(GetRootRef(Items().GetDataBase()));
        if (document) document->ModelChange({GetClass(this), IID_IPARASTYLERUNDATA, this});
    }

    VoString CreateName() const override { return "Apply Paragraph Style"; }
};

class TextModelCommands final : public CVoUnknown<ITextModelCommands> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ICommand> CreateInsertCommand(TextIndex index, std::u32string_view text) const override {
        // The end is exclusive, and each UTF-32 unit takes one index.
        const TextSpan range{index, index + static_cast<TextIndex>(text.size())};
        std::vector<TextIndex> breaks;
        for (std::size_t offset = 0; offset < text.size(); ++offset) {
            if (text[offset] == kParagraphBreak) breaks.push_back(static_cast<TextIndex>(offset));
        }
        return NewCommand("InsertTextCmd"_class, GetUIDRef(this))
            .Set<IRangeData>(range)
            .Set<IParagraphBreaksData>(std::move(breaks))
            .Get();
    }

    InterfacePtr<ICommand> CreateApplyStyleCmd(TextSpan range, UID style, bool applyNextStyles) const override {
        return NewCommand(kApplyParaStyleCmdBoss, GetUIDRef(this))
            .Set<IRangeData>(range)
            .Set<IUIDData>(UIDRef{GetDataBase(this), style})
            .Set<IBoolData>(applyNextStyles)
            .Get();
    }
};

using RangeData = CValueData<IRangeData>;
using ParagraphBreaksData = CValueData<IParagraphBreaksData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(InsertTextCmd);
DEFINE_HOST_IMPLEMENTATION(AnchorItemCmd);
DEFINE_HOST_IMPLEMENTATION(TextModelCommands);
DEFINE_HOST_IMPLEMENTATION(RangeData);
DEFINE_HOST_IMPLEMENTATION(ParagraphBreaksData);
DEFINE_HOST_IMPLEMENTATION(ApplyParaStyleCmd);
