/*
 * Checks what the selection holds, of which kind it is, and how it follows deletions, undo,
 * rollbacks and the active document. Selecting makes no undo step of its own, yet undoing or
 * redoing a step brings back the selection that belonged to it. A Listener is put on the layout
 * selection twice, and the tests read from one of the two how often and by which protocol it was
 * told of a change. Tests that count take the count to zero first, since earlier selecting has
 * raised it.
 */
#include "host/items/ItemIDs.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/ISelectionExtension.h"
#include "host/selection/ISpreadTargetItem.h"
#include "host/selection/TextSelection.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "selection/SelectionManager.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr VoIID kFirstSuite{0xFFF01};
constexpr VoIID kSecondSuite{0xFFF02};
constexpr VoIID kObserved{0xFFF03};

/// Only the first observes anything, and both name the first suite in each broadcast.
struct Listener : CVoUnknown<ISelectionExtension> {
    using CVoUnknown::CVoUnknown;
    void SelectionChanged(SuiteBroadcast*, ClassID) override { ++selections; }
    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID, const Notification& change) override {
        protocols.push_back(change.protocol);
        // Both listeners insert the same suite into one broadcast, which lets a test see that its
        // observers still hear of it once.
        broadcast->insert(kFirstSuite);
    }
    void HandleSuiteMessage(ClassID, const IConcreteSelection&) override {}
    std::vector<VoIID> CreateObservedProtocolList() const override {
        // Gives one protocol or an empty list. Both listeners share this class, so an object finds
        // out which one it is by comparing itself with the sibling under the first ID. The
        // parentheses matter: they ask for a count and a value, where braces would list elements.
        return std::vector(this == Sibling<Listener>(ExtensionIID(kFirstSuite)) ? 1 : 0, kObserved);
    }
    void Startup() override {}
    void Shutdown() override {}
    int selections = 0;
    std::vector<VoIID> protocols;
};

DEFINE_HOST_IMPLEMENTATION(Listener);

// One implementation goes onto the boss under two IDs, which makes two objects with separate
// counters.
const BossTable kBosses{
    AddTo(kLayoutSelectionBoss,
          {{ExtensionIID(kFirstSuite), "Listener"_impl}, {ExtensionIID(kSecondSuite), "Listener"_impl}}),
};

class Selection : public SelectionFixture {
protected:
    // Reads the count and sets it to zero, so the next call reports only what came after.
    int TakeSelectionChanges() { return std::exchange(listener->selections, 0); }
    static ErrorCode Delete(const UIDList& items) { return NewCommand(kDeleteCmdBoss, items).Process(); }

    // Members are initialised in the order of declaration, so the items exist before the test body
    // runs, and layout must stay ahead of listener, which is queried from it.
    const UIDRef a = Rectangle({0, 0, 10, 10});
    const UIDRef b = Oval({20, 0, 30, 10});
    const UIDRef text = TextFrame({40, 0, 50, 10});
    const InterfacePtr<ILayoutSelection> layout = LayoutSuite<ILayoutSelection>();
    // This is the listener that observes nothing itself, so a protocol recorded here reached it
    // through the other one's observing.
    const InterfacePtr<Listener> listener = Query<Listener>(layout, ExtensionIID(kSecondSuite));
};

TEST_F(Selection, IsOfOneKindAtATimeAndMakesNoStep) {
    // Queried before anything is selected and used again at the end: the one pointer has to follow
    // whatever selection is active.
    const auto spreadTarget = Utils<IActiveSelectionUtils>()->QuerySuite<ISpreadTargetItem>();
    ExpectNoChange([&] {
        // With nothing selected, the workspace stands in as the active selection.
        EXPECT_EQ(GetUIDRef(Suite<IConcreteSelection>()), workspace);
        Select(b);
        layout->Select({a, b}, SelectionAction::kAdd);
        // The order of selecting is kept and "b" is not repeated: adding {a, b} to {b} gives {b,
        // a}. The two calls make two notifications.
        EXPECT_EQ(Selected(), (UIDList{b, a}));
        EXPECT_EQ(TakeSelectionChanges(), 2);

        SelectText(text, 1, 3);
        EXPECT_FALSE(Suite<ILayoutTarget>());
        EXPECT_EQ(Suite<ITextTarget>()->GetFocus(), (TextFocus{StoryOf(text), 1, 3}));
        // Although the action is kAdd, the text selection is dropped, because text and items
        // cannot be selected together. Only "a" remains.
        Suite<IConcreteSelection>()->QuerySelectionInterface<ILayoutSelection>()->Select(a, SelectionAction::kAdd);
        EXPECT_EQ(Selected(), UIDList(a));
        layout->Deselect(a);
        EXPECT_EQ(GetUIDRef(Suite<IConcreteSelection>()), workspace);

        SelectSpread(b);
        EXPECT_EQ(GetClass(Suite<IConcreteSelection>()), kSpreadSelectionBoss);
        EXPECT_EQ(spreadTarget->GetTargetItem(), b);
        SelectNothing();
        EXPECT_EQ(spreadTarget->GetTargetItem(), UIDRef());
    });
}

TEST_F(Selection, AnObservedChangeReachesEveryExtensionAndTheSuitesObserversOnce) {
    const auto subject = Query<ISubject>(document);
    // Nothing is selected yet, so even the observed protocol goes unheard. After the selection of
    // "a", the next change names a protocol nobody here observes, and the record is still empty.
    subject->ModelChange({kDeleteCmdBoss, kObserved});
    Select(a);
    subject->ModelChange({kDeleteCmdBoss, kSecondSuite});
    EXPECT_THAT(listener->protocols, IsEmpty());
    subject->ModelChange({kDeleteCmdBoss, kObserved});
    EXPECT_THAT(listener->protocols, ElementsAre(kObserved));
    EXPECT_EQ(std::ranges::count(TakeNotifiedSuites(), kFirstSuite), 1);
}

TEST_F(Selection, DeletedItemsLeaveAtOnceAndComeBackOnUndo) {
    SelectPaths({a, text, b});
    layout->SetKeyObject(b);
    const auto paths = Suite<IPathSelection>();
    // Leaves "b" with only some of its points selected, so that undo has to restore more than the
    // list of items.
    paths->DeselectComponent(b, PointSelector::Anchor(0, 1));
    const auto points = paths->GetSelectedComponents(b);
    TakeSelectionChanges();

    InOneStep([&] {
        Delete({b, a});
        // Checked inside the step: the deleted items leave the selection with the command, not
        // when the step ends.
        EXPECT_EQ(Selected(), UIDList(text));
        EXPECT_EQ(paths->GetItemList(), UIDList(text));
    });
    // Two items left the selection, but the step reports it once.
    EXPECT_EQ(TakeSelectionChanges(), 1);
    // Changes the selection after the step, to show that undo and redo go by what the step
    // recorded and not by the current selection.
    SelectNothing();

    Undo();
    EXPECT_EQ(Selected(), (UIDList{a, text, b}));
    EXPECT_EQ(Suite<ILayoutTarget>()->GetKeyObject(), b);
    EXPECT_EQ(paths->GetSelectedComponents(b), points);
    EXPECT_TRUE(paths->IsFullySelected(a));
    Redo();
    // The selection is the one the step ended with, not the empty one chosen afterwards. The key
    // object is null again, as "b" is deleted.
    EXPECT_EQ(Selected(), UIDList(text));
    EXPECT_EQ(Suite<ILayoutTarget>()->GetKeyObject(), UIDRef());
}

TEST_F(Selection, TextGoesWithItsStoryAndAnItemWithItsCreation) {
    SelectText(text, 1, 2);
    Delete(text);
    EXPECT_FALSE(Suite<ITextTarget>());
    Undo();
    EXPECT_EQ(Suite<ITextTarget>()->GetFocus(), (TextFocus{StoryOf(text), 1, 2}));

    SelectNothing();
    // The rectangle is made and selected in one line, so the undo takes back its creation and no
    // selection may still name it.
    SelectPaths(Rectangle({0, 0, 5, 5}));
    Undo();
    EXPECT_TRUE(Selected().IsEmpty() && LayoutSuite<IPathSelection>()->IsEmpty());
}

TEST_F(Selection, ARollbackPutsItBack) {
    Select(a);
    CmdUtils::SequenceContext outer;
    Select(b);
    CmdUtils::AbortableSequence inner;
    Delete(b);
    // The inner sequence began after "b" was selected, so aborting it returns to "b". Failing the
    // outer one goes back further, to "a".
    inner.Abort();
    EXPECT_EQ(Selected(), UIDList(b));
    outer.End(kFailure);
    EXPECT_EQ(Selected(), UIDList(a));
}

TEST_F(Selection, StepsShareASelectionThatTheyLeaveAlone) {
    Select({a, b});
    TakeSelectionChanges();
    SetMatrix(a, VoMatrix{1, 0, 0, 1, 5, 5});
    Undo();
    Redo();
    // The selection was the same before and after the step, so neither doing, undoing nor redoing
    // it sends a notification.
    EXPECT_EQ(TakeSelectionChanges(), 0);
}

TEST_F(Selection, FollowsTheActiveDocumentAndSurvivesItsClosing) {
    const UIDRef other = Documents::New();
    Select(a);
    // Selecting in the other document makes that one active, even with an empty list of items.
    SelectionManager::Current().SelectSpread(other.database, {});
    EXPECT_TRUE(Selected().IsEmpty());
    EXPECT_EQ(Suite<IConcreteSelection>()->GetSelectionDataBase(), other.database);
    SetMatrix(a, VoMatrix{1, 0, 0, 1, 5, 5});

    Documents::Close(other);
    Select(b);
    // The undone step was made while the other document was active. That document is closed, so
    // its selection cannot return, and the workspace takes over instead of "b".
    Undo();
    EXPECT_EQ(GetUIDRef(Suite<IConcreteSelection>()), workspace);
}

TEST_F(Selection, ADeletedItemIsForgottenEvenWhileNoItemIsSelected) {
    // Neither the key object nor the path points need a selected item, so a deletion has to clear
    // them separately.
    layout->SetKeyObject(a);
    LayoutSuite<IPathPointSelection>()->SelectItems(b);
    Delete({a, b});
    EXPECT_EQ(LayoutSuite<ILayoutTarget>()->GetKeyObject(), UIDRef());
    EXPECT_TRUE(LayoutSuite<IPathSelection>()->IsEmpty());

    layout->SetKeyObject(Rectangle({0, 0, 5, 5}));
    Undo();
    EXPECT_EQ(LayoutSuite<ILayoutTarget>()->GetKeyObject(), UIDRef());
}

}  // namespace
