/*
 * Exercises grouping and ungrouping of the layout selection through IGroupItemSuite, on page items
 * built by the fixture. Each test builds a selection, asks the suite what it can do or lets it
 * act, and then compares hierarchy, selection, locks or override settings with what is expected.
 * Tests for mixed states share one helper that takes a pointer to a suite method, so the different
 * ways of grouping are held to the same result. Several tests act, undo and act again, so a later
 * check depends on the undo having restored the earlier state.
 */
#include "host/document/IDocumentLayer.h"
#include "host/document/IMasterOverrideable.h"
#include "host/document/ISpreadLayer.h"
#include "pageitems/selection/IGroupItemSuite.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "pageitems/state/IPageItemVisibilityFacade.h"
#include "pageitems/state/Locks.h"
#include "support/FlexFixture.h"

namespace {

using testing::ElementsAre;

class GroupItemSuite : public FlexFixture {
protected:
    InterfacePtr<IGroupItemSuite> Groups() const { return LayoutSuite<IGroupItemSuite>(); }
    UIDRef Box(const UIDRef& parent = {}) { return Rectangle({0, 0, 10, 10}, parent); }

    // Hands back the item it was given, so that a call can stand inside a selection list.
    static UIDRef Hidden(const UIDRef& item) {
        Utils<Facade::IPageItemVisibilityFacade>()->HideItems(item);
        return item;
    }

    /// Expects one step, which leaves `a` and `b` in a group that is the selection.
    void ExpectGroups(ErrorCode (IGroupItemSuite::*group)()) {
        Select({a, b});
        // The inner check covers the error code of the suite, the outer one the name of the single
        // undo step.
        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ((*Groups().*group)(), kSuccess); }), "Group");
        // Parent(a) is read after the grouping, so it is the new group. ElementsAre also fixes the
        // order of the children and rules out further ones.
        EXPECT_THAT(Children(Parent(a)), ElementsAre(a, b));
        EXPECT_EQ(Selected(), UIDList(Parent(a)));
    }

    // Members are built after the base class and in order of declaration, so the fixture is ready
    // for Box() and a exists before b.
    const UIDRef a = Box();
    const UIDRef b = Box();
};

TEST_F(GroupItemSuite, WhatCanBeGrouped) {
    const UIDRef locked = Box(LayerOf(spread, AddLayer({.name = "Locked", .locked = true})));
    const UIDRef anchored = Anchor(Box(), TextFrame({0, 0, 50, 50}));
    const UIDRef container = Container({0, 0, 100, 100});
    const UIDRef child = Child(container, 10, 10);
    // Order counts for an item on a locked layer: {locked, a} is refused while {a, locked} is
    // accepted. A hidden box beside a also blocks grouping, yet a hidden child beside its sibling
    // in the container does not.
    for (const auto& [items, can] : std::vector<std::pair<UIDList, bool>>{
             {{a, b}, true},
             {a, false},
             {{locked, a}, false},
             {{a, locked}, true},
             {{a, Hidden(Box())}, false},
             {{a, HorizontalGuide(0)}, false},
             {{anchored, a}, false},
             {{a, Box(Group(Box()))}, false},
             {{a, child}, false},
             {{child, Hidden(Child(container, 10, 10))}, true},
         }) {
        Select(items);
        EXPECT_EQ(Groups()->CanGroup(), can) << testing::PrintToString(items);
    }
}

TEST_F(GroupItemSuite, WhatCanBeUngrouped) {
    const UIDRef group = Group(Box());
    // One group among the items is enough, as {a, group} shows, but an anchored box beside the
    // group turns the answer to no.
    for (const auto& [items, can] : std::vector<std::pair<UIDList, bool>>{
             {{a, group}, true},
             {{a, b}, false},
             {{group, Anchor(Box(), TextFrame({0, 0, 50, 50}))}, false},
             {Group(Box(), Frame({0, 0, 50, 50})), false},
             {Group(Box(), Container({0, 0, 50, 50})), true},
         }) {
        Select(items);
        EXPECT_EQ(Groups()->CanUngroup(), can) << testing::PrintToString(items);
    }
}

TEST_F(GroupItemSuite, GroupingAndUngroupingMoveTheSelectionAndUndoBringsItBack) {
    ExpectGroups(&IGroupItemSuite::GroupItems);
    const UIDRef group = Parent(a);
    const UIDRef framed = Group(Box(), Frame({0, 0, 50, 50}));
    Select({group, framed});
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Groups()->UngroupItems(), kSuccess); }), "Ungroup");
    // The group made with a Frame cannot be ungrouped, so it stays selected and comes first. The
    // other group is replaced by its children, last one first.
    EXPECT_EQ(Selected(), UIDList({framed, b, a}));
    Undo();
    EXPECT_EQ(Selected(), UIDList({group, framed}));
}

TEST_F(GroupItemSuite, AFailureIsReturnedAndChangesNothing) {
    // Nothing has been selected here, so there is nothing to group. Any code other than kSuccess
    // will do.
    ExpectNoChange([&] { EXPECT_NE(Groups()->GroupKeepingLock(), kSuccess); });
}

TEST_F(GroupItemSuite, FlexChildrenStayInTheirContainer) {
    const UIDRef container = Container({0, 0, 100, 100}, kPlainRow);
    const UIDRef first = Child(container, 10, 10);
    const UIDRef second = Child(container, 10, 10);
    const UIDRef third = Child(container, 10, 10);
    Select({first, second});
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Groups()->GroupItems(), kSuccess); }), "Group");
    // The new group takes the place of its two members, ahead of the third child.
    EXPECT_THAT(Children(container), ElementsAre(Selected().First(), third));
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Groups()->UngroupItems(), kSuccess); }), "Ungroup");
    EXPECT_THAT(Children(container), ElementsAre(first, second, third));
}

TEST_F(GroupItemSuite, MixedLocksAreSettledEitherWay) {
    // Only a is locked, which together with the unlocked b makes the state mixed.
    Utils<Facade::IPageItemLockFacade>()->LockItems(a);
    Select({a, b});
    EXPECT_TRUE(Groups()->HasMixedLockState());

    ExpectGroups(&IGroupItemSuite::GroupAfterUnlock);
    EXPECT_FALSE(IsPositionLocked(a) || IsPositionLocked(Parent(a)));
    // Brings back the mixed state, so that the second way of settling it starts from the same
    // items.
    Undo();
    ExpectGroups(&IGroupItemSuite::GroupKeepingLock);
    EXPECT_TRUE(IsPositionLocked(Parent(a)));
}

TEST_F(GroupItemSuite, MixedMasterOverridesAreSettledEitherWay) {
    Select({a, b});
    EXPECT_TRUE(Groups()->IsGroupingEnabled());
    InOneStep([&] { Query<IMasterOverrideable>(a)->SetAllowsOverride(false); });
    EXPECT_FALSE(Groups()->IsGroupingEnabled());

    ExpectGroups(&IGroupItemSuite::GroupAfterHostCommandOff);
    // It is b that had to change here, because a forbade overrides already.
    EXPECT_TRUE(Query<IMasterOverrideable>(b)->ForbidsOverride());
    Undo();
    ExpectGroups(&IGroupItemSuite::GroupAfterHostCommandOn);
    EXPECT_TRUE(Query<IMasterOverrideable>(Parent(a))->AllowsOverride());
    EXPECT_TRUE(Query<IMasterOverrideable>(b)->AllowsOverride());
}

TEST_F(GroupItemSuite, SelectedPathsStandForTheGroupsThatTheyFill) {
    const UIDRef c = Box();
    const UIDRef loose = Box();
    const UIDRef inner = Group({b, c});
    // The nesting is outer {a, inner {b, c}}, with loose outside of it.
    const UIDRef outer = Group({a, inner});

    // All of the outer group, found by its paths, and then by its children.
    for (const UIDList& paths : {UIDList{b, c, a}, UIDList{a, b, c}}) {
        SelectPaths(paths);
        // The paths fill the outer group and so count as that one item: too few to group, but a
        // group that can be ungrouped.
        EXPECT_FALSE(Groups()->CanGroup());
        EXPECT_TRUE(Groups()->CanUngroup());
    }
    // Without c the inner group is only partly selected, and so is the outer one, which leaves
    // neither action possible.
    SelectPaths({a, b, loose});
    EXPECT_FALSE(Groups()->CanGroup() || Groups()->CanUngroup());

    SelectPaths({a, b, loose, c});
    EXPECT_TRUE(Groups()->CanGroup());
    EXPECT_EQ(Groups()->GroupItems(), kSuccess);
    // With c added, the paths of a, b and c stand for outer, which is grouped whole with loose
    // instead of being taken apart.
    EXPECT_THAT(Children(Selected().First()), testing::UnorderedElementsAre(loose, outer));
    EXPECT_TRUE(LayoutSuite<IPathSelection>()->IsFullySelected(c));
}

TEST_F(GroupItemSuite, AGroupWithoutPathsIsNotTakenAsFullySelected) {
    const UIDRef member = NewItem(kGroupItemBoss);
    // Both members are groups without children, so there is no path in them that could be found
    // unselected. A check that only looks for unselected paths would take this group as filled.
    const UIDRef group = Group({member, NewItem(kGroupItemBoss)});
    SelectPaths(a);
    LayoutSuite<ILayoutSelection>()->Select(member, SelectionAction::kAdd);
    // Success alone would not show that the group was left alone, hence the check that it still
    // exists.
    EXPECT_EQ(Groups()->UngroupItems(), kSuccess);
    EXPECT_TRUE(group.Exists());
}

}  // namespace
