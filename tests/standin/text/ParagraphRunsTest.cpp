#include "host/commands/CmdUtils.h"
#include "host/items/ItemIDs.h"
#include "host/styles/ITextStyleInfo.h"
#include "host/text/IParaStyleRunData.h"
#include "host/text/ITextModelCommands.h"
#include "styles/ParagraphStyles.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;
using Paragraph = std::pair<UID, int32_t>;

class ParagraphRuns : public TextFixture {
protected:
    /// Each paragraph's style and length.
    static std::vector<Paragraph> Runs(const UIDRef& story) {
        const auto runs = Query<IParaStyleRunData>(story);
        std::vector<Paragraph> found;
        const TextIndex length = Query<ITextModel>(story)->GetTotalLength();
        for (TextIndex index = 0, run = 1; index < length && run > 0; index += run) {
            const UID style = runs->GetRunStyle(index, &run);
            found.emplace_back(style, run);
        }
        return found;
    }

    static void Process(const InterfacePtr<ICommand>& command) {
        EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    }

    UID Style(const char* name) const {
        UID style;
        InOneStep([&] { style = NewParagraphStyle(workspace, VoString::FromUTF8(name)); });
        return style;
    }

    const UIDRef frame = TextFrame({0, 0, 100, 50});
    const UIDRef story = StoryOf(frame);
    const TextIndex length = Query<ITextModel>(story)->GetTotalLength();
    const InterfacePtr<ITextModelCommands> commands = Query<ITextModelCommands>(story);
};

TEST_F(ParagraphRuns, BreaksSplitAParagraphAndTheChainOfNextStylesRunsOverTheRest) {
    const UID heading = Style("Heading"), body = Style("Body");
    InOneStep([&] { Query<ITextStyleInfo>(database, heading)->SetNextStyle(body); });
    EXPECT_EQ(Query<ITextStyleInfo>(database, body)->GetNextStyle(), body);
    EXPECT_THAT(Runs(story), ElementsAre(Paragraph{kInvalidUID, length}));

    ExpectUndoable([&] { Process(commands->CreateApplyStyleCmd({0, 1}, body, false)); });
    ExpectUndoable([&] { Process(commands->CreateInsertCommand(0, U"ab\rc\r")); });
    EXPECT_THAT(Runs(story), ElementsAre(Paragraph{body, 3}, Paragraph{body, 2}, Paragraph{body, length}));

    // Text put before a paragraph's first character belongs to that paragraph.
    ExpectUndoable([&] { Process(commands->CreateInsertCommand(3, U"d")); });
    EXPECT_THAT(Runs(story), ElementsAre(Paragraph{body, 3}, Paragraph{body, 3}, Paragraph{body, length}));

    ExpectUndoable([&] { Process(commands->CreateApplyStyleCmd({5, 7}, heading, true)); });
    EXPECT_THAT(Runs(story), ElementsAre(Paragraph{body, 3}, Paragraph{heading, 3}, Paragraph{body, length}));
    ExpectUndoable([&] { Process(commands->CreateApplyStyleCmd({0, length + 6}, heading, false)); });
    const auto allHeadings = ElementsAre(Paragraph{heading, 3}, Paragraph{heading, 3}, Paragraph{heading, length});
    EXPECT_THAT(Runs(story), allHeadings);

    SaveAndOpen();
    EXPECT_THAT(Runs(Reopened(story)), allHeadings);
}

TEST_F(ParagraphRuns, ParagraphsMoveBackWhenAnAnchoredItemLeavesTheText) {
    const UID body = Style("Body");
    const UIDRef item = Rectangle({200, 0, 250, 50});
    Anchor(item, frame);
    // The anchor goes before the character that ends the story, and a break after it makes a second paragraph.
    const TextIndex second = length + 1;
    ExpectUndoable([&] { Process(commands->CreateInsertCommand(length, U"\r")); });
    ExpectUndoable([&] { Process(commands->CreateApplyStyleCmd({second, second + 1}, body, false)); });
    EXPECT_THAT(Runs(story), ElementsAre(Paragraph{kInvalidUID, second}, Paragraph{body, 1}));

    ExpectUndoable([&] { EXPECT_EQ(NewCommand(kDeleteCmdBoss, UIDList(item)).Process(), kSuccess); });
    EXPECT_THAT(Runs(story), ElementsAre(Paragraph{kInvalidUID, second - 1}, Paragraph{body, 1}));
}

TEST_F(ParagraphRuns, OnlyParagraphStylesOfTheStorysDocumentApply) {
    const UID style = Style("Body");
    ExpectNoChange([&] {
        EXPECT_NE(CmdUtils::ProcessCommand(commands->CreateApplyStyleCmd({0, 1}, GetUID(workspace.FindBoss()), false)),
                  kSuccess);
    });
    EXPECT_THAT(Runs(story), ElementsAre(Paragraph{kInvalidUID, length}));
    EXPECT_NE(style, kInvalidUID);
}

}  // namespace
