/*
 * Checks helpers that work on lists of items, pages and spreads, and the rules for grouping,
 * ungrouping and telling guides apart. Layers, the workspace or null lists are mixed in to show
 * how each helper treats what it cannot use. Where a call reports misuse, the report is expected
 * by its text, and what the call still returned is often checked too.
 */
#include "host/document/IMasterOverrideable.h"
#include "host/document/ISectionList.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/hierarchy/IGroupItemUtils.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"
#include "pageitems/queries/IGuideSelectionUtils.h"
#include "pageitems/state/Locks.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

using testing::ElementsAre;

namespace {

/// Two spreads of two pages.
class HierarchyUtils : public TextFixture {
protected:
    HierarchyUtils() : TextFixture({.pages = 2}) {}

    Utils<IHierarchyUtils> utils;
    UIDRef next = AddSpread({.pages = 2});
    UIDRef third = Query<ISpread>(next)->GetPages().First();
    UIDRef fourth = Query<ISpread>(next)->GetPages().Last();
};

TEST_F(HierarchyUtils, MovesItemsAndFiltersThemBySpread) {
    const UIDRef a = Oval({0, 0, 1, 1}), b = Oval({0, 0, 1, 1}), c = Oval({0, 0, 1, 1});
    EXPECT_EQ(utils->RemoveFromHierarchy({b, c}), kSuccess);
    EXPECT_EQ(utils->AddToHierarchy(b, LayerOf(next).uid), kSuccess);
    EXPECT_EQ(utils->AddToHierarchy(database, c.uid, layer.uid, 0), kSuccess);
    EXPECT_THAT(Children(layer), ElementsAre(c, a));

    UIDList items{a, b, workspace, c};
    // b now lies on the other spread and the workspace on none. What stays keeps its order, a
    // before c.
    utils->KeepItemsOnSpread(spread.uid, &items);
    EXPECT_THAT(items, ElementsAre(a, c));
    utils->KeepItemsOnSpread(spread.uid, nullptr);
    ExpectAssertion("nil item list?");
}

TEST_F(HierarchyUtils, ConvertsBetweenPagesAndSpreads) {
    UIDList out(database);
    utils->CollapsePageUIDsToSpreadUIDs({fourth, Page(1), workspace, third}, &out, false);
    utils->CollapsePageUIDsToSpreadUIDs({fourth, Page(1), third}, &out, true);
    // The order follows the pages passed in, not the document: fourth is named first, so its
    // spread comes first.
    EXPECT_THAT(out, ElementsAre(next, spread, next));

    out.Clear();
    // One object that is no page spoils the whole call: even the spread of Page(0), named before
    // the layer, is not handed out.
    utils->CollapsePageUIDsToSpreadUIDs({Page(0), layer, third}, &out, false);
    ExpectAssertion("Non pageUID");
    EXPECT_TRUE(out.IsEmpty());
    utils->ExpandSpreadUIDsToPageUIDs({next, layer, Page(1)}, &out);
    EXPECT_THAT(out, ElementsAre(third, fourth, Page(1)));
    utils->ExpandSpreadUIDsToPageUIDs(Page(0), nullptr);
    ExpectAssertion("pageUIDList must be non nil");
}

TEST_F(HierarchyUtils, SplitsPagesIntoWholeSections) {
    for (const UIDRef& page : {fourth, Page(1)})
        InOneStep([&] { Query<ISectionList>(document)->StartSection(page.uid); });
    // Starting sections at Page(1) and fourth leaves Page(0) alone in one. Sections come out in
    // the order in which the list first names one of their pages, but their pages follow the
    // document: third was named before Page(1) and still comes after it.
    EXPECT_THAT(utils->SplitPageUIDsBySection({fourth, third, Page(0), Page(1)}, true),
                ElementsAre(UIDList{fourth}, UIDList{Page(1), third}, UIDList{Page(0)}));

    // The layer is in no section. It stays in one list with fourth, an empty list follows, and the
    // call returns after two reports.
    EXPECT_THAT(utils->SplitPageUIDsBySection({fourth, layer}, true),
                ElementsAre(UIDList{fourth, layer}, UIDList(database)));
    ExpectAssertion("Can't locate section");
    ExpectAssertion("didn't remove any pages");
}

TEST_F(HierarchyUtils, TheLogicalParentOfAnAnchoredRootIsItsColumn) {
    const auto parentOf = [&](const UIDRef& item) {
        return GetUIDRef(utils->QueryLogicalParent(Query<IHierarchy>(item)));
    };
    const UIDRef frame = TextFrame({0, 0, 9, 9});
    // The parent of the anchored oval is the root that ties it to the text. Its logical parent is
    // found two levels below the frame, whereas the frame itself just gets its layer.
    EXPECT_EQ(parentOf(Parent(Anchor(Oval({0, 0, 1, 1}), frame))), Children(Children(frame).at(0)).at(0));
    EXPECT_EQ(parentOf(frame), layer);
    EXPECT_FALSE(parentOf(spread));
    EXPECT_FALSE(parentOf({}));
    ExpectAssertion("pi != nil");
}

class GroupItemUtils : public TextFixture {
protected:
    UIDRef Item(const UIDRef& parent = {}) { return Rectangle({0, 0, 9, 9}, parent); }

    Utils<IGroupItemUtils> utils;
};

TEST_F(GroupItemUtils, CanGroup) {
    const UIDRef a = Item(), b = Item(), locked = Item();
    InOneStep([&] { Query<ILockPosition>(locked)->SetLockType(LockType::kLock); });
    EXPECT_TRUE(utils->CanGroup({a, b}));
    // Any one of these spoils the pair: a locked item, a guide, an item with another parent, and
    // an item anchored in text.
    for (const UIDRef& other :
         {locked, VerticalGuide(0), Item(Group(Item())), Anchor(Item(), TextFrame({0, 0, 9, 9}))}) {
        EXPECT_FALSE(utils->CanGroup({a, other})) << other.uid.Get();
    }
    EXPECT_FALSE(utils->CanGroup(a));
    EXPECT_FALSE(utils->CanGroup({a, b}, Query<IDocumentLayer>(AddLayer({.name = "Locked", .locked = true}))));
    EXPECT_FALSE(utils->HasMixedLockState({locked, workspace}));
}

TEST_F(GroupItemUtils, MasterItemsMustAgreeOnOverrides) {
    const UIDRef master = LayerOf(Documents::AddMasterSpread(document));
    const UIDRef open = Item(master), closed = Item(master), closedToo = Item(master);
    for (const auto& item : ItemsWith<IMasterOverrideable>({closed, closedToo}))
        InOneStep([&] { item->SetAllowsOverride(false); });
    EXPECT_TRUE(utils->CanGroup({closed, closedToo}));
    // An item off the master counts like one that allows overrides: it goes with open but not with
    // closed.
    EXPECT_TRUE(utils->CanGroup({open, Item()}));
    EXPECT_FALSE(utils->CanGroup({open, closed}));
    EXPECT_FALSE(utils->CanGroup({closed, Item()}));
}

TEST_F(GroupItemUtils, OnlyFreeGroupsCountForUngrouping) {
    const UIDRef moved = Group(Item()), turned = Group(Item()), framed = Group(Item(), Frame({0, 0, 9, 9}));
    const UIDRef anchored = Anchor(Item(), TextFrame({0, 0, 9, 9}));
    SetMatrix(moved, VoMatrix::Translation({5, 5}));
    for (const UIDRef& group : {turned, framed}) SetMatrix(group, VoMatrix::Rotation(30));
    // moved alone makes this true, since framed sits inside a frame and does not count. An
    // anchored item rules out the whole list, even beside a free group.
    EXPECT_TRUE(utils->CanUngroup({framed, Item(), moved}));
    EXPECT_FALSE(utils->CanUngroup({framed, Item()}));
    EXPECT_FALSE(utils->CanUngroup({moved, anchored}));

    UIDList found;
    // Just turned counts: moved is merely translated, and framed is rotated but not free.
    EXPECT_EQ(utils->CountTransformedGroups({moved, turned, framed}), 1);
    // The anchored item brings the count to 0, yet found still receives turned, so the list and
    // the count need not agree.
    EXPECT_EQ(utils->CountTransformedGroups({turned, anchored}, &found), 0);
    EXPECT_THAT(found, ElementsAre(turned));
}

TEST_F(GroupItemUtils, GuidesAreToldApartByOrientation) {
    const Utils<IGuideSelectionUtils> guides;
    const UIDRef across = HorizontalGuide(0), down = VerticalGuide(0), item = Item();
    EXPECT_EQ(guides->GetGuideFlagState({across, down}), GuideOrientations::kBoth);
    // The scan ends at the first object that is no guide, so down goes unseen. CountGuidesByFlag
    // passes over the item instead and counts a guide named twice as two.
    EXPECT_EQ(guides->GetGuideFlagState({across, item, down}), GuideOrientations::kHorizontal);
    EXPECT_EQ(guides->GetGuideFlagState({down, down}), GuideOrientations::kVertical);
    EXPECT_EQ(guides->GetGuideFlagState({item, down}), GuideOrientations::kNone);
    EXPECT_EQ(guides->CountGuidesByFlag({across, item, down, down}), (GuideCounts{.vertical = 2, .horizontal = 1}));
}

}  // namespace
