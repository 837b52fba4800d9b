/*
 * Checks grouping, ungrouping, sorting by depth, and moves of items and layers. The fixture lays
 * four rectangles side by side on one layer, and the tests read the resulting order from the
 * children of layers and groups, listed from back to front. When an item changes its parent, its
 * matrix has to make up for the difference so that it stays in place on the pasteboard, which the
 * tests check through its bounds.
 */
#include "host/commands/CmdUtils.h"
#include "host/document/ILayerList.h"
#include "host/document/LayerCmdData.h"
#include "host/items/Arranger.h"
#include "host/items/StructureCmdData.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

using testing::ElementsAre;

namespace {

class Grouping : public TextFixture {
protected:
    // Returns the new group, or a null reference when the command refuses and gives no items,
    // which the tests use as a condition.
    static UIDRef MakeGroup(const UIDList& members, int32_t mode = 0) {
        return NewCommand(kGroupCmdBoss).Set<IGroupCmdData>(members).Set<IIntData>(mode).ProcessForItems().First();
    }

    // Created in this order, so "a" lies at the back and "d" in front.
    UIDRef a = Rectangle({0, 0, 10, 10});
    UIDRef b = Rectangle({20, 0, 30, 10});
    UIDRef c = Rectangle({40, 0, 50, 10});
    UIDRef d = Rectangle({60, 0, 70, 10});
};

TEST_F(Grouping, TheGroupTakesTheFrontmostSlotAndGivesItBack) {
    UIDRef group;
    // "c" is listed twice but counts once. The group takes the slot of "c", its frontmost member,
    // so a, b, c, d becomes b, group, d. Inside, the members lie in their old depth order, not in
    // the order listed.
    EXPECT_EQ(ExpectUndoable([&] { group = MakeGroup({c, a, c}); }), "Group");
    EXPECT_THAT(Children(layer), ElementsAre(b, group, d));
    EXPECT_THAT(Children(group), ElementsAre(a, c));

    SetMatrix(group, VoMatrix{0, 2, -2, 0, 5, 7});
    ExpectUndoable([&] {
        // "d" is no group; it passes through unchanged and is still among the items returned.
        EXPECT_THAT(NewCommand(kUngroupCmdBoss, {group, d}).ProcessForItems(), ElementsAre(a, c, d));
    });
    EXPECT_THAT(Children(layer), ElementsAre(b, a, c, d));
    EXPECT_FALSE(group.Exists());
    // The group's matrix has gone over to its members. It maps x to 5 - 2y and y to 7 + 2x, so
    // "c", from 40 to 50 across, now runs from 87 to 107 down.
    EXPECT_THAT(Bounds(c), Near(VoRect{-15, 87, 5, 107}));
}

TEST_F(Grouping, MembersFromAnywhereStayWhereTheyAreOnThePasteboard) {
    const UIDRef turned = Group({a, b});
    SetMatrix(turned, VoMatrix{0, 2, -2, 0, 5, 7});
    const UIDRef far = Rectangle({0, 0, 10, 10}, LayerOf(AddSpread()));
    const VoRect farBounds = Bounds(far);

    UIDRef group;
    ExpectUndoable([&] { group = MakeGroup({far, a}); });
    EXPECT_THAT(Children(group), ElementsAre(a, far));
    EXPECT_THAT(Bounds(a), Near(VoRect{-15, 7, 5, 27}));
    EXPECT_EQ(Bounds(far), farBounds);

    // "b" lies in the turned group and "c" on the layer. The new group goes into the turned one,
    // so "c" gets a matrix that cancels the turn and keeps its bounds.
    ExpectUndoable([&] { group = MakeGroup({b, c}); });
    EXPECT_EQ(Parent(group), turned);
    EXPECT_THAT(Bounds(c), Near(VoRect{40, 0, 50, 10}));

    // A member of a listed group stays in it.
    EXPECT_THAT(Children(MakeGroup({c, turned, d})), ElementsAre(d, turned));
}

TEST_F(Grouping, RefusesWhatCannotBeGrouped) {
    // Puts "a" into the text of "b", which makes it an anchored item for the last of the lists
    // below.
    Anchor(a, AddText(b));
    for (const UIDList& members : {UIDList(database), UIDList{c, layer}, UIDList{c, Page()}, UIDList{a, c}}) {
        ExpectNoChange([&] { EXPECT_FALSE(MakeGroup(members)); });
    }
    // The same empty list that was refused above is accepted once the mode permits an empty group.
    EXPECT_EQ(GetClass(MakeGroup(UIDList(database), kAllowEmptyGroup)), kGroupItemBoss);
}

TEST_F(Grouping, ArrangerSortsAcrossSpreadsLayersAndGroups) {
    const UIDRef far = Rectangle({0, 0, 1, 1}, LayerOf(AddSpread()));
    const UIDRef above = Rectangle({0, 0, 1, 1}, LayerOf(spread, AddLayer({.name = "Above"})));
    const UIDRef group = Group({b, a});
    UIDList items{workspace, far, above, a, b, group, c};
    Arranger::SortItemsBackToFront(items);
    // The spread decides first, then the layer, then the depth, and a group comes directly before
    // its members. The workspace lies on no spread and goes last.
    EXPECT_THAT(items, ElementsAre(c, group, b, a, above, far, workspace));
}

TEST_F(Grouping, MovingToAnotherLayerOrSpreadKeepsThePlaceOnThePage) {
    const UIDRef top = AddLayer({.name = "Top"});
    const UIDRef next = AddSpread();
    SetMatrix(Group(a), VoMatrix::Translation({3, 4}));

    // "a" leaves its group, whose shift by 3 and 4 goes into its own matrix. It lies in front of
    // "b" because the group did.
    ExpectUndoable([&] { NewCommand(kMoveToLayerCmdBoss, {a, b}).Set<IUIDData>(top).Process(); });
    EXPECT_THAT(Children(LayerOf(spread, top)), ElementsAre(b, a));
    EXPECT_EQ(Bounds(a), (VoRect{3, 4, 13, 14}));

    ExpectUndoable([&] { NewCommand(kMoveToSpreadCmdBoss, a).Set<IUIDData>(next).Process(); });
    // Only the spread changes: the item lands on the same layer there, at the same place relative
    // to the page.
    EXPECT_EQ(Parent(a), LayerOf(next, top));
    EXPECT_EQ(Matrix(a), VoMatrix::Translation({3, 4}));

    const UIDRef locked = AddLayer({.name = "Locked", .locked = true});
    ExpectNoChange(
        [&] { EXPECT_EQ(NewCommand(kMoveToLayerCmdBoss, c).Set<IUIDData>(locked).Process(), kLayerLockedError); });
}

TEST_F(Grouping, LayersAreMadeAndMovedOnEverySpread) {
    const auto newLayer = [&](const VoString& name) {
        return NewCommand(kNewLayerCmdBoss)
            .Set<INewLayerCmdData>(NewLayer{document, {.name = name}})
            .ProcessForItems()
            .First();
    };
    const auto layers = Query<ILayerList>(document);
    const UIDList old = layers->GetLayers();
    AddSpread();
    const UIDRef second = newLayer("Second");
    const UIDRef third = newLayer("Third");
    // Layer names are unique in a document, so the second "Second" is refused.
    ExpectNoChange([&] { EXPECT_FALSE(newLayer("Second")); });

    // The moved layer lands directly before the one given: from first, last, second, third to
    // first, second, last, third.
    ExpectUndoable([&] { NewCommand(kMoveLayerCmdBoss, old.Last()).Set<IUIDData>(third).Process(); });
    EXPECT_THAT(layers->GetLayers(), ElementsAre(old.First(), second, old.Last(), third));
    // No layer can be put before the first entry of the list.
    ExpectNoChange(
        [&] { EXPECT_EQ(NewCommand(kMoveLayerCmdBoss, third).Set<IUIDData>(old.First()).Process(), kFailure); });
}

}  // namespace
