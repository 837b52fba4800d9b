/*
 * Checks IPageItemUtils on documents that the fixture builds: dropping cached bounds, broadcasting
 * changes, sorting by hierarchy, finding the owner of a story, finding frames around anchored
 * items, removing locked items and finding where text enters and leaves an outline. An
 * ElementUtils added to the utils boss decides which objects stand for elements. The sort is also
 * compared, over random lists with a fixed seed, with a plain model of it written out in the test.
 */
#include "pageitems/queries/IPageItemUtils.h"

#include <random>

#include "host/metadata/IXMLReferenceData.h"
#include "host/placing/ILinkedElementUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

namespace {

struct ElementUtils : CVoUnknown<ILinkedElementUtils> {
    using CVoUnknown::CVoUnknown;
    // Exactly the objects of the class "Element" from the table below count, so a test chooses by
    // the class that it creates.
    bool StandsForElement(const UIDRef& object) const override { return GetClass(object) == "Element"_class; }
};

DEFINE_HOST_IMPLEMENTATION(ElementUtils);

const BossTable kBosses{
    Boss("Element"_class, kPlaceholderItemBoss, {}),
    AddTo(kUtilsBoss, {{IID_ILINKEDELEMENTUTILS, "ElementUtils"_impl}}),
};

constexpr VoRect kBox{0, 0, 100, 50};

class ItemUtils : public TextFixture {
protected:
    // Takes the list by value, since the sort works in place and the tests compare with lists
    // written in the call.
    UIDList Sorted(UIDList items) const {
        utils->SortByHierarchyOrder(items);
        return items;
    }

    Utils<IPageItemUtils> utils;
};

TEST_F(ItemUtils, InvalidatesTheBoundsListsOfTheChosenLayers) {
    const auto master = LayerOf(Documents::AddMasterSpread(document));
    Oval(kBox, master);
    // In order: the layer that holds a guide, an ordinary layer, a group and a layer of a master
    // spread. The columns of expected flags below follow this order.
    const UIDList containers{Parent(VerticalGuide(0)), layer, Group(Oval(kBox)), master};

    using Invalidated = std::vector<bool>;
    const std::pair<SpreadLayerFilter, Invalidated> cases[]{
        {SpreadLayerFilter::kAll, {true, true, true, true}},
        {SpreadLayerFilter::kGuideLayers, {true, false, false, false}},
        {SpreadLayerFilter::kOtherLayers, {false, true, true, true}},
        {SpreadLayerFilter{3}, {false, false, false, false}},
    };
    for (const auto& [filter, expected] : cases) {
        const auto lists = ItemsWith<IPageItemBoundsList>(containers);
        // Asking for bounds fills each list first, so that there is something to invalidate.
        // Afterwards InvalidateAll() answers whether the list was still valid, so false means that
        // the call under test had already reached it. Each case fills the lists anew.
        for (const auto& list : lists) list->GetNthBounds(0);
        utils->InvalidateBoundsListsOfDocument(document, filter);
        Invalidated found;
        for (const auto& list : lists) found.push_back(!list->InvalidateAll());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(ItemUtils, BroadcastsOnTheDocument) {
    const auto item = Oval(kBox);
    BroadcastLog log(document);
    auto details = std::make_unique<ListLazyNotificationData<UID>>();
    details->ItemChanged(item.uid);
    // Without a database nothing is broadcast, which the single log entry below proves. The
    // details are cloned here because the second call takes them over.
    utils->NotifyDocumentModelChange(nullptr, {kItemsMovedChange, IID_ITRANSFORM_CHANGE}, details->Clone());
    utils->NotifyDocumentModelChange(
        database, {kItemsMovedChange, IID_ITRANSFORM_CHANGE, nullptr, Query<ISubject>(item)}, std::move(details));

    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].origin, item.uid);
    EXPECT_EQ(log.entries[0].changed, std::vector{item.uid});
}

TEST_F(ItemUtils, SortsBackToFrontWithParentsFirst) {
    const auto back = Oval(kBox), member = Oval(kBox), group = Group(member), front = Oval(kBox);
    // The group was made after its member but sorts before it, at the member's place between back
    // and front. An item outside the spread, such as the workspace, is left where it stood.
    EXPECT_EQ(Sorted({front, member, group, back}), (UIDList{back, group, member, front}));
    EXPECT_EQ(Sorted({workspace, front, back}), (UIDList{workspace, front, back}));
    EXPECT_EQ(Sorted(UIDList(database)), UIDList(database));
}

TEST_F(ItemUtils, SortsAsAWalkThatSwapsEachItemIntoPlace) {
    // Holds the items in the order in which the hierarchy is walked: an oval, the group, its two
    // members, then the last oval. The creation order produces this, so the statements cannot be
    // rearranged freely.
    std::vector<UIDRef> walk{Oval(kBox)};
    const auto a = Oval(kBox), b = Oval(kBox);
    walk.insert(walk.end(), {Group({a, b}), a, b, Oval(kBox)});
    const auto otherLayer = LayerOf(AddSpread());
    std::vector<UIDRef> pool = walk;
    pool.insert(pool.end(), {spread, workspace, Oval(kBox, otherLayer), Oval(kBox, otherLayer)});

    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // The first item is drawn from the walk, the other seven from the larger pool, so a list
        // can hold duplicates and items that the walk does not meet.
        UIDList items(walk[random() % walk.size()]);
        for (int i = 0; i < 7; ++i) items.Append(pool[random() % pool.size()]);

        UIDList expected = items;
        // The model: each item met on the walk is swapped into the next place from the front, and
        // what stood there moves to the gap. With a before b on the walk, {b, x, a} becomes {a, x,
        // b} and then {a, b, x}. Only one copy of a duplicate is placed, and the rest end up where
        // the swaps leave them.
        int32_t place = 0;
        for (const UIDRef& item : walk) {
            if (const int32_t at = expected.Location(item.uid); at >= 0)
                std::swap(expected.UIDs()[place++], expected.UIDs()[at]);
        }
        ASSERT_EQ(Sorted(items), expected);
    }
}

TEST_F(ItemUtils, AStoryIsOwnedByItsFirstFrame) {
    const auto second = TextFrame(kBox), first = TextFrame(kBox);
    Thread(first, second);
    EXPECT_EQ(utils->GetOwningPageItemUID(database, StoryOf(second).uid), first.uid);
    EXPECT_EQ(utils->GetOwningPageItemUID(database, second.uid), second.uid);
    // An invalid UID passes through silently, whereas a UID that no object has gives the same
    // answer with an assertion.
    EXPECT_EQ(utils->GetOwningPageItemUID(database, kInvalidUID), kInvalidUID);

    EXPECT_EQ(utils->GetOwningPageItemUID(database, UID(99'999)), kInvalidUID);
    ExpectAssertion("The code is using an invalid UID.");
}

TEST_F(ItemUtils, AnElementIsOwnedLikeTheStoryThatItStandsFor) {
    const auto frame = TextFrame(kBox), element = NewItem("Element"_class);
    // Until it refers to a story, the element is a page item like others and owns itself.
    EXPECT_EQ(utils->GetOwningPageItemUID(database, element.uid), element.uid);
    InOneStep([&] { Query<IXMLReferenceData>(element)->SetReferencedObject(StoryOf(frame)); });
    EXPECT_EQ(utils->GetOwningPageItemUID(database, element.uid), frame.uid);
}

TEST_F(ItemUtils, FindsTheFramesAroundNestedAnchors) {
    // The item sits in `inner`, which itself sits in `outer`. The immediate query stops at the
    // first frame, the other goes on to the outermost. Below, a graphic cell in between ends the
    // inline search at the frame in the cell, and the placed-item search starts from there and
    // reaches `outer`.
    const auto outer = TextFrame(kBox), inner = Anchor(TextFrame(kBox), outer), item = Anchor(Oval(kBox), inner);
    EXPECT_EQ(GetUIDRef(utils->QueryInlineImmediateParentPageItem(item)), inner);
    EXPECT_EQ(GetUIDRef(utils->QueryInlineParentPageItem(item)), outer);

    const auto inCell = PutInGraphicCell(TextFrame(kBox), inner), deepest = Anchor(Oval(kBox), inCell);
    EXPECT_EQ(GetUIDRef(utils->QueryInlineParentPageItem(deepest)), inCell);
    EXPECT_EQ(GetUIDRef(utils->QueryPlacedItemParentPageItem(deepest)), outer);

    // Shortening the outer story leaves the anchor of `inner` past its end, so both searches that
    // have to go through it find nothing.
    SetLength(StoryOf(outer), 1);
    EXPECT_FALSE(utils->QueryInlineParentPageItem(item));
    EXPECT_FALSE(utils->QueryPlacedItemParentPageItem(deepest));
}

TEST_F(ItemUtils, ReportsASearchFromAnItemThatIsNotAnchored) {
    EXPECT_FALSE(utils->QueryInlineParentPageItem(UIDRef{}));
    ExpectAssertion("QueryInlineParentPageItem() got nil itemHierarchy argument; returning nil");
    EXPECT_FALSE(utils->QueryInlineImmediateParentPageItem(Oval(kBox)));
    ExpectAssertion("QueryInlineImmediateParentPageItem() got nil inlinedata from inline root; returning nil");
    EXPECT_FALSE(utils->QueryPlacedItemParentPageItem(Oval(kBox)));
    ExpectAssertion("QueryPlacedItemParentPageItem() got nil placedItemAdapter from inline root; returning nil");
}

TEST_F(ItemUtils, RemovesOnlyTheItemsThatSomethingLockedHolds) {
    const auto frame = Frame(kBox), member = Oval(kBox), content = Group(member, frame);
    const auto text = TextFrame(kBox), inLockedStory = Anchor(Oval(kBox), text);
    const auto inOpenStory = Anchor(Oval(kBox), TextFrame(kBox));
    // Three kinds of lock: a frame, a story and an anchored item itself. An item goes if its
    // direct holder is locked, so `content` and `inLockedStory` are removed. The member stays, as
    // its group is not locked, and so do the items that are merely locked themselves.
    for (const auto& object : {frame, StoryOf(text), inOpenStory}) LockEditing(object);

    UIDList items{inOpenStory, content, frame, inLockedStory, member, text};
    utils->RemoveLockedItems(items);
    EXPECT_EQ(items, (UIDList{inOpenStory, frame, member, text}));
}

TEST_F(ItemUtils, FindsWhereTextEntersAndLeavesAnOutline) {
    constexpr StoryFlags kAcross, kRightToLeft{.isLeftToRight = false}, kVertical{.isHorizontal = false};
    const auto triangle = [&] { return Polygon({{0, 0}, {100, 0}, {50, 100}}); };
    const struct {
        UIDRef frame;
        VoPoint entry, exit;
    } cases[]{
        {AddText(triangle(), kAcross), {7.5, 15}, {57.5, 85}},
        {AddText(triangle(), kRightToLeft), {92.5, 15}, {42.5, 85}},
        {AddText(triangle(), kVertical), {85, 0}, {15, 30}},
        {AddText(Rectangle({0, 0, 100, 20})), {0, 10}, {100, 10}},
        {AddText(Line({0, 5}, {80, 5}), kAcross), {0, 5}, {80, 5}},
        {AddText(Line({0, 5}, {80, 5}), kRightToLeft), {80, 5}, {0, 5}},
        {AddText(Line({5, 0}, {5, 80}), kVertical), {5, 0}, {5, 80}},
    };
    for (const auto& [frame, entry, exit] : cases) {
        const auto found = utils->GetOutlineTransitionExtents(frame);
        ASSERT_TRUE(found);
        EXPECT_THAT(found->entry, Near(entry));
        EXPECT_THAT(found->exit, Near(exit));
    }

    // 15 below the top of a circle of radius 75, the chord reaches 45 to either side.
    const auto round = utils->GetOutlineTransitionExtents(AddText(Oval({-75, -75, 75, 75})));
    EXPECT_NEAR(round->entry.x, -45, 0.05);
    EXPECT_NEAR(round->exit.x, 45, 0.05);

    // A frame without text has no such points.
    EXPECT_FALSE(utils->GetOutlineTransitionExtents(Frame(kBox)));
}

}  // namespace
