/*
 * Appends a point at (30, 5) to a grouped 10 by 10 rectangle and checks that the group's right
 * edge moves to 30 and returns to 10 on undo.
 */
#include "host/geometry/IPathGeometry.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

using ItemPaths = DocumentFixture;

TEST_F(ItemPaths, EditsReachTheBoundsOfAncestorsAndAreUndone) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group(item);
    EXPECT_EQ(Bounds(group), (VoRect{0, 0, 10, 10}));
    ExpectUndoable([&] { InOneStep([&] { Query<IPathGeometry>(item)->AppendPoint(0, VoPathPoint({30, 5})); }); });
    EXPECT_EQ(Bounds(group), (VoRect{0, 0, 30, 10}));
    Undo();
    EXPECT_EQ(Bounds(group), (VoRect{0, 0, 10, 10}));
}

}  // namespace
