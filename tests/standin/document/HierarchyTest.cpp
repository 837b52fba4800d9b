/*
 * Checks how IHierarchy links items: lookups up and down the tree, edits that are refused, long
 * random runs of edits, and deeply nested groups. Edits run inside InOneStep, so that a whole
 * batch is undone together. The random test keeps a vector beside the layer's children, makes each
 * edit to both and compares them after every round.
 */
#include <random>

#include "host/geometry/IGeometry.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

using testing::ElementsAre;

namespace {

class Hierarchy : public DocumentFixture {
protected:
    static InterfacePtr<IHierarchy> Node(const UIDRef& object) { return Query<IHierarchy>(object); }
    UIDRef Loose() { return {database, database->NewUID(kSplineItemBoss)}; }
};

TEST_F(Hierarchy, AnItemKnowsItsAncestorsAndDescendants) {
    const UIDRef back = Rectangle({0, 0, 1, 1});
    const UIDRef frame = Frame({0, 0, 1, 1});
    const UIDRef image = Graphic(frame, {0, 0, 1, 1});
    const UIDRef group = Group({back, frame});

    EXPECT_EQ(Node(image)->GetLayerUID(), layer.uid);
    EXPECT_EQ(Node(image)->GetSpreadUID(), spread.uid);
    EXPECT_EQ(Node(spread)->GetSpreadUID(), spread.uid);
    // Children come before their parent and the starting object comes last, so image precedes
    // frame and group ends the list. Passing false leaves the starting object out.
    EXPECT_THAT(Node(group)->GetDescendents(), ElementsAre(back, image, frame, group));
    EXPECT_THAT(Node(group)->GetDescendents(IID_ISHAPE, false), ElementsAre(back, image, frame));
    EXPECT_THAT(Node(group)->GetDescendents(IID_IGRAPHICFRAMEDATA), ElementsAre(back, frame));

    ExpectUndoable([&] { InOneStep([&] { Node(layer)->Remove(Node(group)); }); });
    // The removed group stays whole: it is now the root of its own tree, and the image inside it
    // no longer has a spread.
    EXPECT_EQ(Node(image)->GetRootUID(), group.uid);
    EXPECT_EQ(Node(image)->GetSpreadUID(), kInvalidUID);
}

TEST_F(Hierarchy, RefusalsChangeNothing) {
    const UIDRef inner = Group({});
    const UIDRef outer = Group({inner});
    const UIDRef placed = Rectangle({0, 0, 1, 1});
    // With outer detached, the layer has placed as its only child. So an addition can go to index
    // 0 or 1, and a move only to 0.
    InOneStep([&] { Node(layer)->Remove(Node(outer)); });
    const UIDRef elsewhere = Documents::New();
    const UIDRef stranger{elsewhere.database, elsewhere.database->NewUID(kSplineItemBoss)};

    ExpectNoChange([&] {
        InOneStep([&] {
            EXPECT_EQ(Node(inner)->Add(Node(outer)), kFailure);
            EXPECT_EQ(Node(outer)->Add(Node(outer)), kFailure);
            EXPECT_EQ(Node(outer)->Add(Node(placed)), kFailure);
            EXPECT_EQ(Node(outer)->Add(Node(stranger)), kFailure);
            EXPECT_EQ(Node(outer)->Add(nullptr), kFailure);
            EXPECT_EQ(Node(layer)->Add(Node(outer), 2), kFailure);
            EXPECT_EQ(Node(layer)->Add(Node(outer), -2), kFailure);
            EXPECT_EQ(Node(layer)->Remove(Node(inner)), kFailure);
            EXPECT_EQ(Node(layer)->MoveChild(Node(placed), 1), kFailure);
            EXPECT_EQ(Node(layer)->MoveChild(Node(inner), 0), kFailure);
        });
    });
}

// Long enough for the list of children to split into chunks, and to lose them again.
TEST_F(Hierarchy, AnyOrderOfEditsMatchesAPlainListAndUndoes) {
    std::mt19937 random(7);
    std::vector<UIDRef> expected;
    const auto parent = Node(layer);
    const auto anyIndex = [&](std::size_t count) { return static_cast<int32_t>(random() % count); };
    // The position is checked while the document still holds the item, and the reference is copied
    // before erase makes the iterator invalid. The list must not be empty, as anyIndex divides by
    // its size.
    const auto take = [&] {
        const auto at = expected.begin() + anyIndex(expected.size());
        const UIDRef taken = *at;
        EXPECT_EQ(parent->GetChildIndex(Node(taken)), at - expected.begin());
        expected.erase(at);
        return taken;
    };
    const auto put = [&](const UIDRef& item) {
        const int32_t index = anyIndex(expected.size() + 1);
        expected.insert(expected.begin() + index, item);
        return index;
    };
    const auto add = [&] {
        const UIDRef item = Loose();
        parent->Add(Node(item), put(item));
    };
    // The index for a move counts the places once the item is out: with 10 children, take leaves 9
    // and put picks from 0 to 9.
    const auto move = [&] {
        const UIDRef item = take();
        parent->MoveChild(Node(item), put(item));
    };
    const auto remove = [&] { parent->Remove(Node(take())); };

    using Round = std::pair<int, std::function<void()>>;
    for (const Round& round : {Round{1200, add}, Round{1200, move}, Round{1198, remove}, Round{300, add}}) {
        ExpectUndoable([&] {
            InOneStep([&] {
                for (int i = 0; i < round.first; ++i) round.second();
            });
        });
        // The rounds build on each other: 1200 items, reordered, cut to 2, then grown to 302. A
        // mismatch ends the test here, since later rounds would pick from a wrong list.
        ASSERT_EQ(Children(layer), expected);
        ExpectConsistent();
    }
}

TEST_F(Hierarchy, GroupsNestAThousandDeep) {
    UIDRef outermost, leaf;
    InOneStep([&] {
        UIDRef innermost = outermost = NewItem(kGroupItemBoss);
        for (int depth = 1; depth < 1000; ++depth) innermost = NewItem(kGroupItemBoss, innermost);
        leaf = Rectangle({0, 0, 10, 10}, innermost);
    });
    EXPECT_EQ(Bounds(outermost), (VoRect{0, 0, 10, 10}));
    InOneStep([&] { Query<IGeometry>(outermost)->SetPathBoundingBox({5, 5, 25, 45}); });
    EXPECT_EQ(Bounds(leaf), (VoRect{5, 5, 25, 45}));
    Undo();
    EXPECT_EQ(Bounds(outermost), (VoRect{0, 0, 10, 10}));
    // The loop adds 999 groups to the first one, and the list includes outermost itself, so 1000
    // groups and one rectangle make 1001.
    EXPECT_EQ(Node(outermost)->GetDescendents().Length(), 1001);
    SaveAndOpen();
}

}  // namespace
