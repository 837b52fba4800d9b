#include "text/Stories.h"

#include "host/items/IFrameType.h"
#include "host/items/IHierarchy.h"
#include "host/text/IFrameList.h"
#include "host/text/IPlacedItemAdapter.h"
#include "structure/Ownership.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;

constexpr VoRect kBox{0, 0, 100, 50};

class Text : public TextFixture {
protected:
    static FrameType TypeOf(const UIDRef& frame) { return Query<IFrameType>(frame)->GetFrameType(); }

    static std::vector<UIDRef> FramesOf(const UIDRef& story) {
        std::vector<UIDRef> frames;
        const auto list = Query<IFrameList>(story);
        for (int32_t i = 0; i < list->GetFrameCount(); ++i) {
            const auto column = Query<ITextFrameColumn>(story.database, list->GetNthFrameUID(i));
            frames.push_back(GetUIDRef(Utils<ITextUtils>()->QueryFrameOfColumn(column)));
        }
        return frames;
    }

    /// Takes a frame out of its story by deleting its text content.
    static void RemoveText(const UIDRef& frame) {
        DeleteWithOwned({frame.database, Query<IHierarchy>(frame)->GetChildUID(0)});
    }
};

TEST_F(Text, AShapeBecomesATextFrameAndThenAnEmptyGraphicFrame) {
    const auto frame = Rectangle(kBox);
    ExpectUndoable([&] { AddText(frame); });
    EXPECT_EQ(TypeOf(frame), FrameType::kEmptyText);
    EXPECT_THAT(FramesOf(StoryOf(frame)), ElementsAre(frame));

    SetLength(StoryOf(frame), 2);
    EXPECT_EQ(TypeOf(frame), FrameType::kText);

    ExpectUndoable([&] { InOneStep([&] { RemoveText(frame); }); });
    EXPECT_EQ(TypeOf(frame), FrameType::kEmptyGraphic);
}

TEST_F(Text, OnlyAnEmptyFrameTakesText) {
    const auto frame = TextFrame(kBox);
    const Utils<ITextUtils> text;
    ExpectNoChange([&] { EXPECT_EQ(CmdUtils::ProcessCommand(text->CreateTextFrameCommand(frame, {})), kFailure); });
    EXPECT_FALSE(text->CreateTextFrameCommand(layer, {}));
}

TEST_F(Text, AStoryAndWhatItHoldsGoWithItsLastFrame) {
    const auto first = TextFrame(kBox), second = TextFrame(kBox), story = StoryOf(first), givenUp = StoryOf(second);
    const auto nested = Anchor(TextFrame(kBox), first), item = Anchor(Oval(kBox), nested);
    const UIDList held{story, Parent(nested), nested, StoryOf(nested), item, StandOff(item)};

    ExpectUndoable([&] { Thread(first, second); });
    EXPECT_THAT(FramesOf(story), ElementsAre(first, second));
    EXPECT_FALSE(givenUp.Exists());

    InOneStep([&] { RemoveText(first); });
    EXPECT_EQ(Parent(Parent(Query<IPlacedItemAdapter>(Parent(nested))->GetOwner())), second);

    ExpectUndoable([&] { InOneStep([&] { RemoveText(second); }); });
    for (const UIDRef object : held) EXPECT_FALSE(object.Exists());
}

TEST_F(Text, AnchorsAreListedByRangeAndSurviveSaving) {
    const auto frame = AddText(Rectangle(kBox));
    const auto first = Parent(Anchor(Oval(kBox), frame)), second = Parent(PutInGraphicCell(Oval(kBox), frame));
    SetOverset(StoryOf(frame));
    SaveAndOpen();

    const auto story = Query<ITextModel>(StoryOf(Reopened(frame)));
    const Utils<ITextUtils> text;
    const OwnedItem anchored{0, first.uid, kInlineBoss}, cell{1, second.uid, kPlacedItemRootBoss};
    EXPECT_EQ(story->GetTotalLength(), 3);
    EXPECT_THAT(text->GetOwnedItemsInRange(*story, 0, 3), ElementsAre(anchored, cell));
    EXPECT_THAT(text->GetOwnedItemsInRange(*story, 0, 1), ElementsAre(anchored));
    EXPECT_THAT(text->GetOwnedItemsInRange(*story, 1, 3), ElementsAre(cell));
    EXPECT_TRUE(text->IsOverset(*story->QueryFrameList()));
}

TEST_F(Text, AStoryNeverComesToLieInsideItself) {
    const auto outer = TextFrame(kBox), group = Group(outer), inner = Anchor(TextFrame(kBox), outer);
    ExpectNoChange([&] {
        InOneStep([&] {
            EXPECT_FALSE(Stories::Anchor(outer, StoryOf(outer)));
            EXPECT_FALSE(Stories::Anchor(group, StoryOf(inner)));
            EXPECT_FALSE(Stories::Thread(outer, inner));
            EXPECT_FALSE(Stories::Thread(inner, outer));
            EXPECT_FALSE(Stories::Thread(outer, outer));
        });
    });
}

}  // namespace
