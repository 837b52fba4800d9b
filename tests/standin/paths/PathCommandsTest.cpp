/*
 * Runs the path commands on real page items and checks areas, bounds, children and undo. The
 * helpers build one command each, AreaOf measures the result on the pasteboard, and ExpectRefused
 * covers commands that must fail without a trace. Combining commands leave their result in the
 * first item of the list, so most checks look at that item. Loops over several cases undo each
 * one, so that the next starts from the same shapes.
 */
#include <numbers>

#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/Spaces.h"
#include "host/paths/IChangeShapeCmdData.h"
#include "host/paths/IPathOperationUtils.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

using enum PathfinderOperation;

namespace {

class PathCommands : public TextFixture {
protected:
    // The operation travels as a plain integer, so the refusal test can also send
    // PathfinderOperation{4}.
    static NewCommand Pathfinder(const UIDList& items, PathfinderOperation operation) {
        return NewCommand(kPathfinderCmdBoss, items).Set<IIntData>(static_cast<int32_t>(operation));
    }
    static ErrorCode Compound(const UIDList& items) {
        return NewCommand(kMakeCompoundPathCmdBoss, items).Set<IBoolData>(true).Process();
    }
    static ErrorCode Reshape(const UIDRef& item, const ShapeChange& change) {
        return NewCommand(kChangeShapeCmdBoss, item).Set<IChangeShapeCmdData>(change).Process();
    }

    /// Between the anchors, on the pasteboard. Positive when they run counter-clockwise on the page.
    static VoReal AreaOf(const UIDRef& item) {
        const auto geometry = Query<IPathGeometry>(item);
        VoReal twice = 0;
        for (int32_t path = 0; path < geometry->GetNumPaths(); ++path) {
            const auto points = geometry->GetPathPoints(path);
            for (std::size_t i = 0; i < points.size(); ++i) {
                // Adds the cross product for each edge, with the remainder closing the path from
                // the last point to the first. Curves count as straight lines between their
                // anchors. Paths that run in opposite directions cancel, which is how a hole
                // reduces the area.
                twice += Cross(points[(i + 1) % points.size()].GetAnchorPoint(), points[i].GetAnchorPoint());
            }
        }
        // The determinant turns inner area into pasteboard area: a 20 by 5 rectangle scaled by 2
        // gives 100 * 4 = 400. A mirroring matrix has a negative determinant and so corrects the
        // sign as well.
        return twice / 2 * InnerToPasteboardMatrix(geometry).Determinant();
    }

    void ExpectRefused(ErrorCode error, const std::function<ErrorCode()>& action) {
        ExpectNoChange([&] { EXPECT_EQ(action(), error); });
        // Clears the error left by the refusal, so that it does not carry over into the next
        // action.
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    }
};

TEST_F(PathCommands, PathfinderCombinesThreeAreasOnThePasteboard) {
    // Bands of height 10 that span 0..40, 20..60 and 30..100, each placed by another kind of matrix.
    const auto a = Rectangle({0, 0, 20, 5});
    const auto b = Rectangle({-60, 0, -20, 10});
    const auto c = Rectangle({0, 0, 70, 10});
    // The first matrix doubles 20 by 5 to 40 by 10, the second mirrors -60..-20 to 20..60, and the
    // third moves 0..70 to 30..100.
    SetMatrix(a, {2, 0, 0, 2, 0, 0});
    SetMatrix(b, {-1, 0, 0, 1, 0, 0});
    SetMatrix(c, VoMatrix::Translation({30, 0}));
    struct Case {
        PathfinderOperation operation;
        VoReal area;
        VoRect bounds;
    };
    // Exclusive or keeps what an odd number of bands cover: 0..20 by one, 30..40 by all three and
    // 60..100 by one, so 70 * 10 = 700. Difference takes both later bands from the first and
    // leaves 0..20.
    for (const auto& [operation, area, bounds] :
         {Case{kIntersect, 100, {30, 0, 40, 10}}, Case{kUnion, 1000, {0, 0, 100, 10}},
          Case{kDifference, 200, {0, 0, 20, 10}}, Case{kExclusiveOr, 700, {0, 0, 100, 10}}}) {
        SCOPED_TRACE(area);
        ExpectUndoable([&] { EXPECT_EQ(Pathfinder({a, b, c}, operation).ProcessForItems(), UIDList(a)); });
        EXPECT_NEAR(AreaOf(a), area, 1e-6);
        EXPECT_THAT(Bounds(a), Near(bounds));
        EXPECT_THAT(Children(layer), testing::ElementsAre(a));
        Undo();
    }
}

TEST_F(PathCommands, ASubtractedCircleLeavesARoundHole) {
    const auto plate = Rectangle({-100, -100, 100, 100});
    ASSERT_EQ(Pathfinder({plate, Oval({-50, -50, 50, 50})}, kDifference).Process(), kSuccess);
    EXPECT_EQ(Query<IPathGeometry>(plate)->GetNumPaths(), 2);
    // The expected area is about 32146. As AreaOf joins anchors by straight lines, a circle with
    // only four anchors would count as 5000 instead of about 7854, so the tolerance of 5 holds
    // only if the hole has many points.
    EXPECT_NEAR(AreaOf(plate), 200 * 200 - std::numbers::pi * 50 * 50, 5);
}

TEST_F(PathCommands, WhatCannotBeCombinedStaysAsItIs) {
    const auto a = Frame({0, 0, 10, 10});
    const auto apart = Rectangle({20, 0, 30, 10});
    const auto inner = Rectangle({2, 2, 8, 8}, a);
    const auto group = Group(Rectangle({0, 0, 5, 5}));
    const auto vast = Rectangle({0, 0, 1e14, 10});
    // The lists are a single item, the same item twice, a group among the items, and an item
    // together with its own parent.
    for (const UIDList& items : {UIDList(a), UIDList{a, a}, UIDList{a, group}, UIDList{inner, a}}) {
        ExpectRefused(kFailure, [&] { return Pathfinder(items, kUnion).Process(); });
        ExpectRefused(kFailure, [&] { return Compound(items); });
    }
    // The two shapes do not touch, so their intersection would be empty.
    ExpectRefused(kFailure, [&] { return Pathfinder({a, apart}, kIntersect).Process(); });
    ExpectRefused(kFailure, [&] { return Pathfinder({a, vast}, kUnion).Process(); });
    ExpectRefused(kFailure, [&] { return Pathfinder({a, apart}, PathfinderOperation{4}).Process(); });

    // The lock comes last because the calls above expect the general failure for this item, not
    // the lock error.
    Utils<Facade::IPageItemLockFacade>()->LockItems(apart);
    ExpectRefused(kItemLockedError, [&] { return Pathfinder({a, apart}, kUnion).Process(); });
    UIDList items{apart, group, a, StandOff(a), Graphic(Frame({0, 0, 9, 9}), {0, 0, 9, 9})};
    Utils<IPathOperationUtils>()->FilterCombinableItems(items);
    // The filter changes the list in place. It may leave a single item, even though one item is
    // not enough to combine.
    EXPECT_EQ(items, UIDList(a));
}

TEST_F(PathCommands, ACompoundPathComesApartInPlaceAndKeepsItsContentOnce) {
    const auto frame = TextFrame({0, 0, 100, 100});
    const auto hole = Rectangle({0, 0, 10, 10});
    const auto second = Rectangle({50, 50, 70, 70});
    const auto front = Rectangle({0, 0, 1, 1});
    SetMatrix(frame, VoMatrix::Translation({5, 5}));
    SetMatrix(hole, VoMatrix::Translation({20, 20}));
    const VoReal whole = AreaOf(frame);
    ExpectUndoable([&] { EXPECT_EQ(Compound({frame, hole, second}), kSuccess); });
    // The frame covers 10000 and the two holes 100 and 400, which leaves 9500. Using a ratio makes
    // the check independent of the direction of the paths.
    EXPECT_NEAR(AreaOf(frame) / whole, 0.95, 1e-9);

    UIDList pieces;
    ExpectUndoable([&] { pieces = NewCommand(kReleaseCompoundPathCmdBoss, frame).ProcessForItems(); });
    ASSERT_EQ(pieces.Length(), 3);
    // The new pieces are placed directly after the frame and before the item that was already in
    // front of it.
    EXPECT_THAT(Children(layer), testing::ElementsAre(frame, pieces.GetRef(1), pieces.Last(), front));
    EXPECT_THAT(Bounds(frame), Near(VoRect{5, 5, 105, 105}));
    EXPECT_THAT(Bounds(pieces.GetRef(1)), Near(VoRect{20, 20, 30, 30}));
    EXPECT_THAT(Bounds(pieces.Last()), Near(VoRect{50, 50, 70, 70}));
    // The text stays with the first piece. If it were copied along with the frame, the other
    // pieces would have children too.
    EXPECT_EQ(Children(frame).size(), 1u);
    EXPECT_THAT(Children(pieces.GetRef(1)), testing::IsEmpty());
}

TEST_F(PathCommands, ANewShapeFillsTheOldBounds) {
    const VoRect box{0, 0, 40, 20};
    const auto item = Polygon({{0, 0}, {10, 20}, {40, 5}});
    const auto geometry = Query<IPathGeometry>(item);
    struct Case {
        ShapeKind shape;
        PathType type;
        int32_t points;
        VoRect bounds;
    };
    // The star has 10 points because the inset puts an inner point between each pair of its 5
    // corners. Opening the path keeps the 3 points of the polygon. The straight line lies at half
    // the height of the box, at 20 / 2 = 10.
    for (const auto& [shape, type, points, bounds] :
         {Case{ShapeKind::kRectangle, PathType::kRectangle, 4, box},
          Case{ShapeKind::kTriangle, PathType::kPolygon, 3, box},
          Case{ShapeKind::kPolygon, PathType::kPolygon, 10, box}, Case{ShapeKind::kOval, PathType::kEllipse, 4, box},
          Case{ShapeKind::kOpenPath, PathType::kOther, 3, box}, Case{ShapeKind::kLine, PathType::kLine, 2, box},
          Case{ShapeKind::kStraightLine, PathType::kLine, 2, {0, 10, 40, 10}}}) {
        SCOPED_TRACE(static_cast<int>(shape));
        ExpectUndoable([&] { EXPECT_EQ(Reshape(item, {.shape = shape, .sides = 5, .starInset = 40}), kSuccess); });
        EXPECT_EQ(Utils<IPathUtils>()->GetPathType(geometry), type);
        EXPECT_EQ(geometry->GetTotalNumPoints(), points);
        EXPECT_THAT(Bounds(item), Near(bounds));
        Undo();
    }
    // 1 << 30 is 1073741824 sides. A star has twice as many points as sides, and that number would
    // no longer fit in an int32_t.
    ExpectRefused(kFailure, [&] { return Reshape(item, {.shape = ShapeKind::kPolygon, .sides = 1 << 30}); });
}

TEST_F(PathCommands, CornerEffectsComeAndGoWithTheShape) {
    const auto item = Line({0, 0}, {40, 0});
    const auto owner = Query<IGraphicAttributeOwner>(item);
    const Utils<IGraphicAttrValueUtils> attributes;
    Reshape(item, {.cornerEffect = kBevelCornerBoss, .radius = 3});
    // The line has no height to fill, so the new shape becomes as high as it is wide, 40, centred
    // on the line from -20 to 20.
    EXPECT_THAT(Bounds(item), Near(VoRect{0, -20, 40, 20}));
    Reshape(item, {ShapeKind::kOpenPath});
    Reshape(item, {ShapeKind::kClosedPath});
    // Opening and closing the path keep the corner effect, although neither change names one.
    EXPECT_TRUE(Query<IPathGeometry>(item)->IsPathClosed(0));
    EXPECT_EQ(attributes->GetCornerOption(owner, Corner::kBottomRight), kBevelCornerBoss);
    EXPECT_EQ(attributes->GetCornerRadius(owner, Corner::kTopLeft), 3);
    Reshape(item, {ShapeKind::kRectangle});
    // A new rectangle takes its corners from the request, and this one asks for no effect.
    EXPECT_EQ(attributes->GetCornerOption(owner, Corner::kBottomRight), kInvalidClass);
}

TEST_F(PathCommands, PathsAreReplacedWhole) {
    const auto item = Rectangle({0, 0, 40, 20});
    const auto fill = [](IPathGeometry& paths) { Utils<IPathUtils>()->MakeLinePath(&paths, {{1, 2}, {3, 4}}); };
    ExpectUndoable([&] { NewCommand(kReplacePathsCmdBoss, item).With<IPathGeometry>(fill).Process(); });
    // If the old outline were still there, the bounds would reach from 0, 0 to 40, 20.
    EXPECT_THAT(Bounds(item), Near(VoRect{1, 2, 3, 4}));
}

}  // namespace
