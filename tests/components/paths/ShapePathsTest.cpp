/*
 * Checks the exact points that the Make methods of IPathUtils write, and the calculations beside
 * them: corners of regular polygons, bounds of point lists and handles for smooth points.
 * Coordinates grow downwards, so the top of a shape has the smallest y. Wrong input is tested too,
 * with the assertion expected right after the call that causes it.
 */
#include "PathFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ShapePaths = PathFixture;

TEST_F(ShapePaths, ARectangleReplacesEveryPathAndRunsCounterClockwise) {
    const auto target = Scratch({Open({{1, 1}, {2, 2}}), Open({{3, 3}})});
    utils->MakeRectanglePath(target, {0, 0, 10, 20});
    EXPECT_EQ(target->GetNumPaths(), 1);
    EXPECT_TRUE(target->IsPathClosed(0));
    EXPECT_EQ(Anchors(target), (Points{{0, 0}, {0, 20}, {10, 20}, {10, 0}}));
}

TEST_F(ShapePaths, AnOvalStartsAtTheBottom) {
    const auto target = Scratch();
    utils->MakeOvalPath(target, {0, 0, 200, 100});
    // Handles are about 0.5523 of the radius: 55.23 for the 100 across, and half of that for the
    // 50 down. From the bottom the points go on to the right, the top and the left.
    const VoReal across = 55.22847466666666;
    const VoReal down = across / 2;
    const auto points = target->GetPathPoints(0);
    EXPECT_THAT(std::vector(points.begin(), points.end()),
                ElementsAre(Smooth({100, 100}, {across, 0}), Smooth({200, 50}, {0, -down}),
                            Smooth({100, 0}, {-across, 0}), Smooth({0, 50}, {0, down})));
    EXPECT_TRUE(target->IsPathClosed(0));
}

TEST_F(ShapePaths, ALineTakesTwoPointsAndASplineAllOfThem) {
    const auto target = Scratch();
    utils->MakeSplinePath(target, Open({{0, 0}, {5, 5}, {9, 0}}).points, true);
    EXPECT_EQ(Anchors(target), (Points{{0, 0}, {5, 5}, {9, 0}}));
    EXPECT_TRUE(target->IsPathClosed(0));

    // The third point is ignored. The call with a single point asserts and leaves the earlier line
    // in place.
    utils->MakeLinePath(target, {{1, 2}, {3, 4}, {5, 6}});
    utils->MakeLinePath(target, {{7, 8}});
    ExpectAssertion("A line needs two points");
    EXPECT_EQ(Anchors(target), (Points{{1, 2}, {3, 4}}));
    EXPECT_TRUE(target->IsPathOpen(0));
}

TEST_F(ShapePaths, PolygonsHaveAVertexOrASideAtTheTop) {
    // The corners lie on a circle of radius 100 around {0,0}: sine60 is 100 * sin 60, about 86.6,
    // and sine45 about 70.7.
    const VoReal sine60 = 50 * std::sqrt(3.0);
    const VoReal sine45 = 50 * std::sqrt(2.0);
    EXPECT_EQ(utils->ComputeRegPolyPoints(3, 0), (Points{{0, -100}, {-sine60, 50}, {sine60, 50}}));
    EXPECT_EQ(utils->ComputeRegPolyPoints(4, 0),
              (Points{{sine45, -sine45}, {-sine45, -sine45}, {-sine45, sine45}, {sine45, sine45}}));
    EXPECT_THAT(utils->ComputeRegPolyPoints(0, 50), IsEmpty());
    EXPECT_THAT(utils->ComputeRegPolyPoints(-3, 0), IsEmpty());
}

TEST_F(ShapePaths, AStarDrawsInTheMiddleOfEachSide) {
    const Points pentagon = utils->ComputeRegPolyPoints(5, 0);
    const Points star = utils->ComputeRegPolyPoints(5, 30);
    // Must hold before the loop, which reads star up to index 9.
    ASSERT_EQ(star.size(), 10u);
    for (std::size_t side = 0; side < 5; ++side) {
        EXPECT_EQ(star[2 * side], pentagon[side]);
        // An inset of 30 percent pulls the middle of a side towards the center at {0,0}, leaving
        // 0.7 of its distance. The modulo joins the last vertex to the first.
        EXPECT_EQ(star[2 * side + 1], Midpoint(pentagon[side], pentagon[(side + 1) % 5]) * 0.7);
    }
}

TEST_F(ShapePaths, APolygonFillsItsRectangleUnlessItIsFlat) {
    const auto target = Scratch();
    // The rectangle is 100 by 50 with its center at {60,45}. A triangle is stretched to touch all
    // four sides. Two points have no height to stretch, so they fill the width at y 45, and a
    // single point lands on the center.
    const std::pair<int32_t, Points> cases[]{
        {3, {{60, 20}, {10, 70}, {110, 70}}},
        {2, {{110, 45}, {10, 45}}},
        {1, {{60, 45}}},
    };
    for (const auto& [sides, corners] : cases) {
        utils->MakeRegPolyPath(target, {10, 20, 110, 70}, sides, 0);
        EXPECT_EQ(Anchors(target), corners) << sides << " sides";
        EXPECT_TRUE(target->IsPathClosed(0));
    }
}

TEST_F(ShapePaths, ANilTargetIsReported) {
    utils->MakeLinePath(nullptr, {{0, 0}, {1, 1}});
    utils->MakeRectanglePath(nullptr, {});
    utils->MakeOvalPath(nullptr, {});
    utils->MakeRegPolyPath(nullptr, {}, 3, 0);
    utils->MakeSplinePath(nullptr, {}, false);
    // Listed in the order of the calls above, one report for each.
    for (const std::string shape : {"Line", "Rectangle", "Oval", "RegPoly", "Spline"}) {
        ExpectAssertion("Make" + shape + "Path  pathGeometry is nil");
    }
}

TEST_F(ShapePaths, PointBoundsIgnoreWhatIsWithinTheTolerance) {
    EXPECT_EQ(utils->GetPointListBounds({{3, 1}, {-2, 5}, {4, -6}}), (VoRect{-2, -6, 4, 5}));
    // Points this close give a default rectangle, which is still a result, unlike the empty
    // optional for an empty list.
    EXPECT_TRUE(utils->GetPointListBounds({{0, 0}, {5e-9, -5e-9}})->IsDefault());
    EXPECT_EQ(utils->GetPointListBounds({}), std::nullopt);
    ExpectAssertion("There are no points in this point list!");
}

TEST_F(ShapePaths, SmoothHandlesHalveTheTurnOrStandUpright) {
    struct Case {
        const char* name;
        Points anchors;
        int32_t point;
        VoPoint left;
        VoPoint right;
    };
    const VoPoint diagonal = VoPoint{1, 1} / std::sqrt(2.0);
    const VoPoint bend{10, 0};
    // Each handle is a quarter of the distance to its neighbour: at the corner these are 10 and 20
    // away, giving 2.5 and 5 along the diagonal. The first point takes the last one as its
    // neighbour, even on an open path. Where no turn can be halved, the handles stand upright with
    // a quarter of the longer distance, 8 / 4 = 2.
    const Case cases[]{
        {"a corner", {{0, 0}, bend, {10, 20}}, 1, bend - diagonal * 2.5, bend + diagonal * 5},
        {"the first point", {bend, {10, 20}, {0, 0}}, 0, bend - diagonal * 2.5, bend + diagonal * 5},
        {"on a neighbour", {bend, bend, {18, 0}}, 1, {10, 2}, {10, -2}},
        {"one neighbour", {{2, 0}, bend}, 1, {10, 2}, {10, -2}},
        {"turning back", {{2, 0}, bend, {6, 0}}, 1, {10, 2}, {10, -2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto handles = utils->ComputeSmoothDirectionPoints(Scratch({Open(each.anchors)}), 0, each.point);
        ASSERT_TRUE(handles);
        EXPECT_THAT(handles->left, Near(each.left));
        EXPECT_THAT(handles->right, Near(each.right));
    }
}

TEST_F(ShapePaths, ALoneOrMissingPointCannotBeSmoothed) {
    const auto geometry = Scratch({Open({{4, 4}}), Open({})});
    // In turn: a point without neighbours, an index past the end, a negative index, an empty path
    // and a path that doesn't exist.
    for (const auto& [path, point] : {std::pair{0, 0}, {0, 1}, {0, -1}, {1, 0}, {2, 0}}) {
        EXPECT_FALSE(utils->ComputeSmoothDirectionPoints(geometry, path, point)) << path << ", " << point;
    }
}

}  // namespace
