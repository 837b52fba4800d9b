#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/selection/ISelectionExtension.h"
#include "host/selection/ITextAttributeSuite.h"
#include "host/text/ITextOnPathData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/selection/IStoryPropertiesSuite.h"
#include "pageitems/state/StateIDs.h"
#include "support/SelectionFixture.h"

namespace {

using S = IStoryPropertiesSuite;
using enum StoryFlagState;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct ColumnOnPath : CVoUnknown<ITextOnPathData> {
    using CVoUnknown::CVoUnknown;
    UID GetTextOnPathUID() const override { return column; }
    void FollowRedefinedScaling(IScaleObject::ScaleContext*) override {}
    void AddOversetBox(IGraphicsPort&, const IViewPort&) const override {}
    void AddOversetMark(IGraphicsPort&, const IViewPort&) const override {}
    UID column;
};

DEFINE_HOST_IMPLEMENTATION(ColumnOnPath);

const BossTable kTestBosses{
    Boss("PathWithColumn"_class, kSplineItemBoss, {{IID_ITEXTONPATHDATA, "ColumnOnPath"_impl}}),
};

class StorySuites : public SelectionFixture {
protected:
    InterfacePtr<S> Stories() const { return LayoutSuite<S>(); }
    InterfacePtr<ITextAttributeSuite> Text() const { return LayoutSuite<ITextAttributeSuite>(); }

    const UIDRef first = TextFrame({0, 0, 50, 50});
    const UIDRef second = TextFrame({60, 0, 110, 50});
    const UIDRef box = Rectangle({0, 0, 9, 9});
};

TEST_F(StorySuites, FlagsAreMergedAndSetForAllStories) {
    struct Flag {
        StoryFlagState (S::*get)() const;
        ErrorCode (S::*set)(StoryFlagState);
    };
    for (const auto& [get, set] :
         {Flag{&S::GetStoryOptionFlag, &S::SetStoryOptionFlag}, Flag{&S::GetTextFrameSetting, &S::SetTextFrameSetting},
          Flag{&S::GetStoryOptionFlag2, &S::SetStoryOptionFlag2}, Flag{&S::GetStoryFirstLockFlag, &S::SetStoryLockFlag},
          Flag{&S::GetStorySecondLockFlag, &S::SetStoryLockFlagToo}}) {
        Select(box);
        EXPECT_EQ((*Stories().*get)(), kNone);
        EXPECT_EQ((*Stories().*set)(kOn), kFailure);

        Select(first);
        ExpectUndoable([&] { EXPECT_EQ((*Stories().*set)(kOn), kSuccess); });
        EXPECT_EQ((*Stories().*get)(), kOn);

        Select({first, box, second});
        EXPECT_EQ((*Stories().*get)(), kMixed);
        EXPECT_EQ((*Stories().*set)(kOff), kSuccess);
        EXPECT_EQ((*Stories().*get)(), kOff);
    }
}

TEST_F(StorySuites, OnlyTheSecondFlagTakesAnyState) {
    Select(first);
    ExpectNoChange([&] {
        EXPECT_EQ(Stories()->SetStoryOptionFlag(kNone), kFailure);
        EXPECT_EQ(Stories()->SetStoryLockFlag(kMixed), kFailure);
        EXPECT_EQ(Stories()->SetTextFrameSetting(kMixed), kFailure);
        EXPECT_EQ(Stories()->SetStoryDirection(StoryDirectionState::kNone), kFailure);
    });
    Stories()->SetStoryOptionFlag2(kOn);
    EXPECT_EQ(Stories()->SetStoryOptionFlag2(kNone), kSuccess);
    EXPECT_EQ(Stories()->GetStoryOptionFlag2(), kOff);
}

TEST_F(StorySuites, AnEmptySelectionCanChangeButItemsWithoutTextCannot) {
    EXPECT_TRUE(Stories()->CanChangeStoryDirection());
    EXPECT_EQ(Stories()->GetStoryDirection(), StoryDirectionState::kNone);
    EXPECT_EQ(Stories()->SetStoryDirection(StoryDirectionState::kRightToLeft), kSuccess);
    Select(box);
    EXPECT_FALSE(Stories()->CanChangeStoryDirection());
    Select({box, first});
    EXPECT_TRUE(Stories()->CanChangeStoryDirection());
}

TEST_F(StorySuites, DirectionIsSetOnlyWhereItDiffers) {
    using enum StoryDirectionState;
    Select({first, AddText(box, {.isLeftToRight = false})});
    EXPECT_EQ(Stories()->GetStoryDirection(), StoryDirectionState::kMixed);
    ExpectUndoable([&] { EXPECT_EQ(Stories()->SetStoryDirection(kRightToLeft), kSuccess); });
    EXPECT_EQ(Stories()->GetStoryDirection(), kRightToLeft);

    const BroadcastLog log(document);
    EXPECT_EQ(Stories()->SetStoryDirection(kRightToLeft), kSuccess);
    EXPECT_THAT(log.entries, testing::IsEmpty());
}

TEST_F(StorySuites, ValuesComeForEachItemFromTheLastAndAreSaved) {
    const UIDRef third = TextFrame({0, 60, 50, 110});
    Thread(second, third);
    Select(second);
    TakeNotifiedSuites();
    EXPECT_EQ(Stories()->SetStoryOptionValue(20), kSuccess);
    EXPECT_THAT(TakeNotifiedSuites(), Contains(S::kIID));
    Text()->ApplyAttribute(TextAttribute::kLeading, 14);

    SaveAndOpen();
    Select({Reopened(first), Reopened(second), Reopened(third)});
    EXPECT_THAT(Stories()->GetStoryOptionValue(), ElementsAre(20, 20, 12));
    EXPECT_THAT(Text()->GetValues(TextAttribute::kLeading), ElementsAre(14));

    // The text attribute suite reports a story that the lock command lists twice.
    EXPECT_EQ(Stories()->SetStoryLockFlag(kOn), kSuccess);
}

TEST_F(StorySuites, TextOnAPathCounts) {
    const UIDRef path = NewItem("PathWithColumn"_class);
    const auto onPath = Query<ColumnOnPath>(path);
    onPath->column = Children(Children(second)[0])[0].uid;
    Select(path);
    EXPECT_TRUE(Stories()->CanChangeStoryOptionFlag());
    EXPECT_EQ(Stories()->SetStoryOptionFlag(kOn), kSuccess);
    Select({first, path});
    EXPECT_EQ(Stories()->GetStoryOptionFlag(), kMixed);

    onPath->column = box.uid;
    EXPECT_EQ(Stories()->GetStoryOptionFlag(), kOff);
    ExpectAssertion("no TFC");
}

TEST_F(StorySuites, ANilBroadcastListIsReportedAndLeftAlone) {
    Query<ISelectionExtension>(Stories(), ExtensionIID(S::kIID))
        ->SelectionAttributeChanged(nullptr, kSelectionItemsChange, {kInvalidClass, IID_ISTORYOPTIONS});
    ExpectAssertion("broadcastData is nil");
}

TEST_F(StorySuites, TextAttributesGoToWholeStoriesUnlessOneIsLocked) {
    Select(box);
    EXPECT_FALSE(Text()->HasTextFocus() || Text()->CanApplyTextAttributes());

    Select({first, second});
    EXPECT_TRUE(Text()->HasTextFocus());
    ExpectUndoable([&] { EXPECT_EQ(Text()->ApplyAttribute(TextAttribute::kPointSize, 18), kSuccess); });
    Select(second);
    EXPECT_THAT(Text()->GetValues(TextAttribute::kPointSize), ElementsAre(18));
    EXPECT_TRUE(Text()->HasOverrides());
    ExpectUndoable([&] { EXPECT_EQ(Text()->ClearOverrides(), kSuccess); });
    EXPECT_FALSE(Text()->HasOverrides());

    LockEditing(StoryOf(second));
    Select({first, second});
    ExpectNoChange([&] {
        EXPECT_EQ(Text()->ApplyAttribute(TextAttribute::kPointSize, 9), kFailure);
        EXPECT_EQ(Text()->ClearOverrides(), kFailure);
    });
}

TEST_F(StorySuites, TextControlsHearOfSelectingAndOfLocksOnSelectedStories) {
    const auto lock = [](const UIDRef& frame) {
        NewCommand(kSetItemLockDataCmdBoss, StoryOf(frame)).Set<IBoolData>(true).Process();
    };
    Select(first);
    EXPECT_THAT(TakeNotifiedSuites(), Contains(IID_ITEXTATTRIBUTESUITE));
    lock(second);
    EXPECT_THAT(TakeNotifiedSuites(), Not(Contains(IID_ITEXTATTRIBUTESUITE)));
    lock(first);
    EXPECT_THAT(TakeNotifiedSuites(), Contains(IID_ITEXTATTRIBUTESUITE));
}

TEST_F(StorySuites, ControlsHearOfUndoAndRedoToo) {
    Select(first);
    Stories()->SetStoryOptionValue(20);
    Stories()->SetStoryLockFlag(kOn);
    TakeNotifiedSuites();
    Undo();
    EXPECT_THAT(TakeNotifiedSuites(), Contains(IID_ITEXTATTRIBUTESUITE));
    Undo();
    EXPECT_THAT(TakeNotifiedSuites(), Contains(S::kIID));
    Redo();
    EXPECT_THAT(TakeNotifiedSuites(), Contains(S::kIID));
}

}  // namespace
