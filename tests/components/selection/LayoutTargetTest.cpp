/*
 * Tests the target of a layout selection, which holds a list of items and a key object, along with
 * the text ranges and the reference point that go with a selection. The list rules are tried on a
 * lone target, created from a boss registered here together with a notifier that counts. Changes
 * between selections and text ranges are read from the suites of a live selection instead. A lone
 * target starts without a database and takes one from Initialize() or from the first list it is
 * given.
 */
#include "host/geometry/GeometryIDs.h"
#include "host/selection/CViewInterface.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/IReferencePointData.h"
#include "host/selection/TextSelection.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "support/SelectionFixture.h"

namespace {

// Takes the place of the notifier beside the target, remembering the database it is handed and
// counting the announcements.
struct NoticeCounter : CVoUnknown<ITargetChangeNotifier> {
    using CVoUnknown::CVoUnknown;
    void SetDataBase(IDataBase* given) override { database = given; }
    void NotifyTargetChanging(const IVoUnknown&) override { ++notices; }
    IDataBase* database = nullptr;
    int notices = 0;
};

struct BottomRightPrefs : CVoUnknown<IReferencePointPrefs> {
    using CVoUnknown::CVoUnknown;
    // Differs from the centre, so a test can tell whether the preferences were consulted.
    ReferencePoint GetPosition(const IVoUnknown*) const override { return ReferencePoint::kBottomRight; }
};

DEFINE_HOST_IMPLEMENTATION(NoticeCounter);
DEFINE_HOST_IMPLEMENTATION(BottomRightPrefs);

const BossTable kBosses{
    Boss("LoneTarget"_class, {{IID_ILAYOUTTARGET, kLayoutTargetImpl},
                              {IID_ITARGETCHANGENOTIFIER, "NoticeCounter"_impl},
                              {IID_ITEXTRANGES, kTextRangesLayoutCSBImpl}}),
    AddTo(kDocumentWorkspaceBoss, {{IID_IREFERENCEPOINTPREFS, "BottomRightPrefs"_impl}}),
};

class LayoutTarget : public SelectionFixture {
protected:
    UIDList Items(StandOffFilter standOffs = StandOffFilter::kKeep, LockFilter locked = LockFilter::kKeep) const {
        return target->GetItemList(standOffs, locked);
    }
    // Reading resets the counter, so each call tells only the notices since the previous one.
    int TakeNotices() { return std::exchange(Query<NoticeCounter>(target)->notices, 0); }

    const UIDRef a = Rectangle({0, 0, 10, 10});
    const UIDRef b = Oval({20, 0, 30, 10});
    const UIDRef c = TextFrame({40, 0, 50, 10});
    const InterfacePtr<ILayoutTarget> target = CreateObject<ILayoutTarget>("LoneTarget"_class);
};

TEST_F(LayoutTarget, StaysEmptyUntilItIsInitializedOnce) {
    target->AddItem(a.uid);
    ExpectAssertion("Call Initialize()");
    // The item added too early is not kept for later; the list is still empty.
    EXPECT_EQ(Items(), UIDList());
    EXPECT_FALSE(target->HasItems() || target->Contains(a.uid) || target->GetKeyObject());

    target->SetItems(a);
    // SetItems on a fresh target initializes it with the database of the list and passes that
    // database on to the notifier.
    EXPECT_EQ(Query<NoticeCounter>(target)->database, database);
    target->Initialize(nullptr);
    ExpectAssertion("Reinitializing");
    EXPECT_EQ(Items(), UIDList(a));
}

TEST_F(LayoutTarget, KeepsLivingItemsOnceInOrderAndAnnouncesEachChange) {
    target->SetItems({c, a, c, UIDRef{database, UID(99'999)}, b});
    // The second c and the UID without an item are left out, and the rest keeps the order given.
    EXPECT_EQ(Items(), (UIDList{c, a, b}));
    // This matches one notice for clearing the list and one for each of the three items kept.
    EXPECT_EQ(TakeNotices(), 4);
    target->AddItem(a.uid);
    target->SetKeyObject({});
    // Adding an item already held and clearing a key object that is not set change nothing, so
    // nothing is announced.
    EXPECT_EQ(TakeNotices(), 0);

    target->SetKeyObject(a);
    TakeNotices();
    target->RemoveItem(a.uid);
    // Removing the key object from the list changes two things, the list and the key object, and
    // each is announced.
    EXPECT_EQ(TakeNotices(), 2);
    EXPECT_EQ(target->GetKeyObject(), UIDRef());
    target->RemoveItem(c.uid);
    target->AddItems({a, c});
    target->RemoveItem(b.uid);
    // From {c, b} the list goes to {b}, then {b, a, c}, and without b to {a, c}: an item that was
    // removed and added again goes to the end.
    EXPECT_EQ(Items(), (UIDList{a, c}));

    target->ClearItems();
    TakeNotices();
    target->ClearItems();
    // Clearing is announced even when the list is already empty.
    EXPECT_EQ(TakeNotices(), 1);
    EXPECT_EQ(Items(), UIDList(database));
}

TEST_F(LayoutTarget, TheKeyObjectSurvivesOnlyAmongSeveralItems) {
    target->Initialize(database);
    for (const auto& [items, key] : {std::pair{UIDList{a, b}, b}, {UIDList(b), {}}, {UIDList{a, c}, {}}}) {
        // The key object is set before the items. In the first round the target is still empty,
        // and b is accepted and kept nonetheless. It is dropped when b is the only item or is not
        // among the items.
        target->SetKeyObject(b);
        target->SetItems(items);
        EXPECT_EQ(target->GetKeyObject(), key);
    }
}

TEST_F(LayoutTarget, TakesNothingOfAnotherDatabase) {
    // Has the same UID as b but another database, so comparing UIDs alone would not tell the two
    // apart.
    const UIDRef foreign{Documents::New().database, b.uid};
    target->SetItems(a);
    target->AddItems(foreign);
    ExpectAssertion("'newItems' is different");
    target->SetKeyObject(foreign);
    EXPECT_EQ(Items(), UIDList(a));
    EXPECT_EQ(target->GetKeyObject(), UIDRef());

    target->SetItems(foreign);
    ExpectAssertion("is different from");
    // Unlike AddItems, which leaves the list as it was, SetItems with a foreign list also drops
    // the item held before.
    EXPECT_FALSE(target->HasItems());
}

TEST_F(LayoutTarget, FiltersAndExpandsItsItems) {
    const UIDRef standOff = StandOff(a);
    Anchor(b, c);
    LockEditing(StoryOf(c));
    target->SetItems({standOff, b, c});
    EXPECT_EQ(Items(), (UIDList{standOff, b, c}));
    EXPECT_EQ(Items(StandOffFilter::kStrip), (UIDList{b, c}));
    // b is anchored in c, whose story is locked, so the lock filter strips b. The frame c itself
    // stays.
    EXPECT_EQ(Items(StandOffFilter::kStrip, LockFilter::kStrip), UIDList(c));

    const UIDRef member = Oval({0, 0, 5, 5});
    target->SetItem(Group({a, member}).uid);
    // A superset is enough, because the expansion may list more than the two members.
    EXPECT_THAT(target->GetExpandedItemList(IID_IPATHGEOMETRY), testing::IsSupersetOf({a, member}));
}

TEST_F(LayoutTarget, TellsWhatTheLatestSelectionChanged) {
    Select({a, b});
    Select({b, c});
    // From {a, b} to {b, c}, only c is new and only a is gone; b was in both.
    const ItemListChanges changes = Suite<ILayoutTarget>()->GetItemListChanges();
    EXPECT_EQ(changes.added, UIDList(c));
    EXPECT_EQ(changes.removed, UIDList(a));

    // Dropping the selection resets the target, which remembers what it held.
    SelectNothing();
    const ItemListChanges dropped = LayoutSuite<ILayoutTarget>()->GetItemListChanges();
    EXPECT_TRUE(dropped.added.IsEmpty());
    EXPECT_EQ(dropped.removed, (UIDList{b, c}));
}

TEST_F(LayoutTarget, TextRangesCoverEachSelectedStoryOnce) {
    const UIDRef threaded = TextFrame({0, 20, 10, 30});
    const UIDRef grouped = TextFrame({0, 40, 10, 50});
    Thread(c, threaded);
    SetLength(StoryOf(c), 25);
    Select({a, c, threaded, Group({grouped})});
    const auto ranges = Suite<ITextRanges>();
    // The two threaded frames share one story, which is listed once. The frame inside the group is
    // found as well, and a has no text to add.
    EXPECT_EQ(ranges->GetStories(), (UIDList{StoryOf(c), StoryOf(grouped)}));
    EXPECT_TRUE(ranges->HasSeveralTextRanges());
    EXPECT_EQ(ranges->CreateTextRanges().size(), 2u);
    EXPECT_EQ(GetUIDRef(ranges->GetFirstTextRange().model), StoryOf(c));
    EXPECT_EQ(ranges->GetFirstTextRange().length, 25);

    Select(a);
    EXPECT_EQ(ranges->GetStories(), UIDList());
    EXPECT_FALSE(ranges->GetFirstTextRange().model);
    AddText(a);
    // The same suite object sees the new text of a without another selection.
    EXPECT_EQ(ranges->GetStories(), UIDList(StoryOf(a)));
    EXPECT_FALSE(ranges->HasSeveralTextRanges());

    // The lone boss has no focus cache, so no ranges can be made and the lack is asserted.
    EXPECT_TRUE(Query<ITextRanges>(target)->CreateTextRanges().empty());
    ExpectAssertion("Missing focus cache");
}

using ReferencePointData = SessionFixture;

TEST_F(ReferencePointData, AnUnsetPositionIsResolvedOnItsFirstRead) {
    const auto data = Utils<IActiveSelectionUtils>()->QuerySuite<IReferencePointData>();
    EXPECT_EQ(data->GetReferencePointPosition(), ReferencePoint::kCenter);
    Documents::New();
    // The first read, made without a document, settled on the centre. That result is kept, so the
    // preferences of the new document are not asked.
    EXPECT_EQ(data->GetReferencePointPosition(), ReferencePoint::kCenter);
    data->SetReferencePoint(IReferencePointData::kNotSet, {3, 4});
    // Setting kNotSet makes the next read resolve the position again, now from the preferences of
    // the document. The point stored with it is not affected.
    EXPECT_EQ(data->GetReferencePointPosition(), ReferencePoint::kBottomRight);
    EXPECT_EQ(data->GetReferencePoint(), (VoPoint{3, 4}));
}

}  // namespace
