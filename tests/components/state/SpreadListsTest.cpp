/*
 * Checks the two lists a spread keeps, of its locked and of its hidden items, against grouping,
 * moves between spreads, copying, deletion, undo, rollback and reopening. The SpreadLists tests
 * run once per ListKind, which supplies the list's interface, its listener and the functions that
 * set and read an item's state, so one body covers both lists. ExpectListIsRight compares a list
 * with a fresh walk of the spread. Two further tests cover one list each; the one for hidden items
 * uses VisibilityWatcher, a listener registered here that records the UIDs it is told of in a
 * static vector.
 */
#include <random>

#include "database/MemoryStream.h"
#include "host/document/ISpreadItemList.h"
#include "host/items/IVisible.h"
#include "host/items/StructureCmdData.h"
#include "host/listeners/CM2MMessageListener.h"
#include "host/session/WLocaleSetting.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/state/ILockPosition.h"
#include "pageitems/state/StateIDs.h"
#include "support/DocumentFixture.h"

namespace {

/// Hears which items were hidden or shown while they stayed on their spreads.
class VisibilityWatcher final : public CM2MMessageListener {
public:
    using CM2MMessageListener::CM2MMessageListener;

    WatchedChanges GetWatchedChanges() const override { return {.own = {IID_IVISIBILITY_CHANGE}}; }
    bool WatchesClassOf(const IVoUnknown* item) const override { return Has<IVisible>(item); }
    std::unique_ptr<PrivateData> CreatePrivateData(const IVoUnknown*) override { return std::make_unique<Heard>(); }

    // Static, so that a test can read it without reaching the instance that the host makes. It
    // outlives each test, which is why the test that uses it clears it first.
    static inline std::vector<UID> heard;

private:
    struct Heard final : PrivateData {
        void HandleChange(const MessageHelper& helper) override { heard.push_back(helper.GetTargetRef().uid); }
    };
};

DEFINE_HOST_IMPLEMENTATION(VisibilityWatcher);

const BossTable kTestBosses{
    ServiceBoss("VisibilityWatcher"_class, {kModelChangeListenerService},
                {{IID_IM2MMESSAGELISTENER, "VisibilityWatcher"_impl}}),
};

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// One of a spread's two lists, and how an item gets on it.
struct ListKind {
    const char* name;
    VoIID list;
    ClassID listener;
    void (*set)(const UIDList& items, bool listed);
    bool (*isListed)(const UIDRef& item);
};

void PrintTo(const ListKind& kind, std::ostream* out) { *out << kind.name; }

const ListKind kLocked{
    "Locked", IID_ILOCKEDITEMLIST, kLockedItemsListenerBoss,
    [](const UIDList& items, bool lock) { NewCommand(kSetLockPositionCmdBoss, items).Set<IIntData>(lock).Process(); },
    [](const UIDRef& item) { return Query<ILockPosition>(item)->IsStoredLocked(); }};

// The command takes visibility, not hiding, so the flag is turned round: hide = true is sent as
// false.
const ListKind kHidden{
    "Hidden", IID_IHIDDENITEMLIST, kHiddenItemsListenerBoss,
    [](const UIDList& items, bool hide) { NewCommand(kSetVisibleDataCmdBoss, items).Set<IBoolData>(!hide).Process(); },
    [](const UIDRef& item) { return IsHidden(item.FindBoss()); }};

class SpreadLists : public DocumentFixture, public testing::WithParamInterface<ListKind> {
protected:
    static void Set(const UIDList& items, bool listed = true) { GetParam().set(items, listed); }

    static std::vector<UIDRef> Listed(const UIDRef& on) {
        const UIDList items = Query<ISpreadItemList>(on, GetParam().list)->GetItems();
        return {items.begin(), items.end()};
    }

    // Opens no step of its own; callers wrap it in InOneStep, directly or through Move.
    static void Detach(const UIDRef& item) { Query<IHierarchy>(Parent(item))->Remove(Query<IHierarchy>(item)); }

    static void Move(const UIDRef& item, const UIDRef& parent) {
        InOneStep([&] {
            Detach(item);
            Query<IHierarchy>(parent)->Add(Query<IHierarchy>(item));
        });
    }

    /// The list against a walk of the spread.
    static void ExpectListIsRight(const UIDRef& on) {
        // The walk gives tree order and the list gives the order in which items were listed, so
        // only the contents are compared.
        const UIDList found = Query<IHierarchy>(on)->GetDescendents(IID_IVISIBLE).Where(GetParam().isListed);
        EXPECT_THAT(Listed(on), UnorderedElementsAreArray(found.begin(), found.end()));
    }

    const UIDRef a = Rectangle({0, 0, 10, 10});
    const UIDRef b = Rectangle({0, 0, 10, 10});
    const UIDRef c = Rectangle({0, 0, 10, 10});
    const UIDRef secondSpread = AddSpread();
};

INSTANTIATE_TEST_SUITE_P(, SpreadLists, testing::Values(kLocked, kHidden), testing::PrintToStringParamName());

TEST_P(SpreadLists, UndoPutsAnItemBackInItsPlace) {
    // c, a, b is not the order in which the items were made, so the result shows that the list
    // follows the order of listing.
    for (const UIDRef& item : {c, a, b}) ExpectUndoable([&] { Set(item); });
    ExpectNoChange([&] { Set(a); });
    EXPECT_THAT(Listed(spread), ElementsAre(c, a, b));

    ExpectUndoable([&] { Set(a, false); });
    EXPECT_THAT(Listed(spread), ElementsAre(c, b));
    // The item must return to index 1, between c and b; appending it again would give c, b, a.
    Undo();
    EXPECT_THAT(Listed(spread), ElementsAre(c, a, b));
}

TEST_P(SpreadLists, AnItemFollowsItsGroupToAnotherSpread) {
    Set(a);
    const UIDRef group = Group({a, b});
    EXPECT_THAT(Listed(spread), ElementsAre(a));

    // Only the group is moved. Its member a has to leave one list and enter the other although a's
    // own parent never changes.
    ExpectUndoable([&] { Move(group, LayerOf(secondSpread)); });
    EXPECT_THAT(Listed(spread), IsEmpty());
    EXPECT_THAT(Listed(secondSpread), ElementsAre(a));
}

TEST_P(SpreadLists, ItemsOnNoSpreadAreNotListed) {
    Set({a, b});
    ExpectUndoable([&] {
        // Three ways off the spread within one step: a is detached and deleted, b is detached but
        // lives on, and c is given the state only after it was detached.
        InOneStep([&] {
            Detach(a);
            database->DeleteUID(a.uid);
            Detach(b);
            Detach(c);
            Set(c);
        });
    });
    EXPECT_THAT(Listed(spread), IsEmpty());
    Undo();
    EXPECT_THAT(Listed(spread), testing::UnorderedElementsAre(a, b));
}

TEST_P(SpreadLists, ACopyIsListedAndADeletedItemIsNot) {
    Set(a);
    const UIDRef group = Group({a, b});
    const CopyRequest request{.items = group, .target = LayerOf(secondSpread)};
    const UIDRef copy = NewCommand(kDuplicateCmdBoss).Set<IDuplicateCmdData>(request).ProcessForItems().First();
    EXPECT_THAT(Listed(secondSpread), ElementsAre(GetChildren(copy).First()));
    EXPECT_THAT(Listed(spread), ElementsAre(a));

    ExpectUndoable([&] { NewCommand(kDeleteCmdBoss, group).Process(); });
    EXPECT_THAT(Listed(spread), IsEmpty());
}

TEST_P(SpreadLists, RollbackRestoresTheLists) {
    Set(a);
    const auto changeAll = [&] {
        Move(a, LayerOf(secondSpread));
        Set({b, c});
    };
    ExpectNoChange([&] {
        CmdUtils::SequenceContext sequence;
        changeAll();
        sequence.End(kFailure);
    });
    InOneStep([&] {
        // This change comes before the inner sequence and survives its abort. Inside, a leaves the
        // spread and b joins the list; afterwards the list is a, c again.
        Set(c);
        CmdUtils::AbortableSequence sequence;
        changeAll();
        sequence.Abort();
    });
    EXPECT_THAT(Listed(spread), ElementsAre(a, c));
    EXPECT_THAT(Listed(secondSpread), IsEmpty());
}

TEST_P(SpreadLists, AnOpenedDocumentHasThemAndKeepsThemUp) {
    for (const UIDRef& item : {c, a}) Set(item);
    SaveAndOpen();
    EXPECT_THAT(Listed(spread), ElementsAre(Reopened(c), Reopened(a)));
    ExpectUndoable([&] { Set(Reopened(c), false); });
    EXPECT_THAT(Listed(spread), ElementsAre(Reopened(a)));
}

TEST_P(SpreadLists, AListThatIsOutOfStepIsReportedAndRightsItself) {
    const auto list = Query<ISpreadItemList>(spread, GetParam().list);
    for (const UIDRef& item : {a, b}) Set(item);
    // Takes a off the list while its own state stays set. The Set that follows finds nothing to
    // remove, reports it, and leaves b alone on the list.
    InOneStep([&] { list->Remove(a.uid); });
    Set(a, false);
    ExpectAssertion("location != -1");
    EXPECT_THAT(Listed(spread), ElementsAre(b));

    // The opposite case: c is on the list without having the state. Setting it reports the
    // duplicate and must not list c twice.
    InOneStep([&] { list->Append(c.uid); });
    Set(c);
    ExpectAssertion("DoesNotContain(pageItemUID)");
    EXPECT_THAT(Listed(spread), ElementsAre(b, c));
    Set(c, false);
    EXPECT_THAT(Listed(spread), ElementsAre(b));
}

TEST_P(SpreadLists, ASnapshotKeepsOnlyTheSpreadOfTheList) {
    Set({a, b});
    const auto listener = CreateObject<IM2MMessageListener>(GetParam().listener);
    ASSERT_EQ(listener->GetSubListenerCount(), 1);
    auto* only = listener->GetSubListener(0);
    EXPECT_EQ(listener->GetSubListener(1), only);
    ExpectAssertion("n == 0");

    std::string snapshot;
    WriteStream out(snapshot);
    only->CreatePrivateData(a.FindBoss())->SnapshotReadWrite(out);
    EXPECT_EQ(snapshot.size(), sizeof(UID));

    ReadStream in(snapshot);
    const ModelChange removal{IID_IHIERARCHY_ROOT, ChangeOrigin::kTarget, a.uid};
    InOneStep([&] {
        // A hand-made removal of a reaches data read back from the snapshot. That takes a off the
        // list while a stays in the tree, so the Undo below brings list and tree together again.
        only->ReadPrivateData(in)->HandlePreChange({*a.FindBoss(), {&removal, 1}, MessageHelper::Moment::kBefore});
    });
    ExpectAssertion("fConstructed");
    EXPECT_THAT(Listed(spread), ElementsAre(b));
    Undo();
}

TEST_P(SpreadLists, StayRightThroughAnyMixOfChanges) {
    const UIDRef inner = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group({inner});
    const std::vector<UIDRef> items{a, b, c, group};
    const std::vector<UIDRef> parents{layer, LayerOf(secondSpread), group};
    const int stepsBefore = UndoCount();
    // A fixed seed makes each run draw the same changes, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        // Undo stays above stepsBefore, otherwise it would take back the making of the items and
        // the group that the loop works on.
        if (random() % 4 == 0 && UndoCount() > stepsBefore) {
            Undo();
            if (random() % 2) Redo();
        } else {
            CmdUtils::AbortableSequence sequence;
            for (int change = 0; change < 3; ++change) {
                const UIDRef item = items[random() % items.size()];
                const UIDRef parent = parents[random() % parents.size()];
                // The group is both an item and a possible parent; this keeps it from being moved
                // into itself. Such a draw sets the state instead.
                if (random() % 2 && item != parent) {
                    Move(item, parent);
                } else {
                    Set(item, random() % 2);
                }
            }
            if (random() % 5 == 0) sequence.Abort();
        }
        ExpectListIsRight(spread);
        ExpectListIsRight(secondSpread);
    }
}

using LockedList = DocumentFixture;

TEST_F(LockedList, StaysEmptyInAProductWithoutPositionLocks) {
    WLocaleSetting::SetLocale({Product::kCopyEditor});
    kLocked.set(Rectangle({0, 0, 10, 10}), true);
    EXPECT_TRUE(Query<ILockedItemList>(spread)->IsEmpty());
}

using HiddenList = DocumentFixture;

TEST_F(HiddenList, OnlyAnItemThatStaysOnItsSpreadIsToldOfAgain) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    const UIDRef loose = Rectangle({0, 0, 10, 10});
    InOneStep([&] { Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(loose)); });
    VisibilityWatcher::heard.clear();

    // Heard are the first hiding and the showing. Hiding again changes nothing, locking is not
    // watched, and the loose item is on no spread, which leaves two entries.
    kHidden.set(item, true);
    kHidden.set(item, true);
    kLocked.set(item, true);
    kHidden.set(loose, true);
    kHidden.set(item, false);
    EXPECT_THAT(std::exchange(VisibilityWatcher::heard, {}), ElementsAre(item.uid, item.uid));
}

}  // namespace
