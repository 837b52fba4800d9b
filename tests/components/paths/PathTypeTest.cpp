/*
 * Tests how path geometry is sorted into types, first through GetPathType on a table of hand-made
 * paths, then through the yes-or-no questions on shapes built by the Make methods. The table holds
 * near misses next to each type, so it shows where one type ends and the next begins.
 */
#include "PathFixture.h"

namespace {

using PathTypes = PathFixture;

TEST_F(PathTypes, AreToldApart) {
    // Gives every anchor the same handle, which fits no real circle. Rows that use it still come
    // out as circle or ellipse, so the anchors decide.
    const auto smooth = [](const Points& anchors) {
        Path path{.points = {}, .closed = true};
        for (const VoPoint anchor : anchors) path.points.push_back(Smooth(anchor, {1, 2}));
        return path;
    };
    const VoPathPoint origin(VoPoint{0, 0});
    Path mixed = Closed({{0, 0}, {0, 9}, {9, 9}, {9, 0}});
    // The handles have no length, so the outline is still a square of 9 by 9, yet one smooth point
    // is enough to make it a closed curve.
    mixed.points[2] = Smooth({9, 9}, {0, 0});

    // Empty paths are not counted, so a line beside one is still a line. The turned square has
    // sides {3,4} and {4,-3}, both 5 long and at right angles, as 3*4 - 4*3 = 0. The rhombus also
    // has four sides of 5 but no right angles, and so is just a polygon.
    const std::tuple<const char*, std::vector<Path>, PathType> cases[]{
        {"no path", {}, PathType::kOther},
        {"one point", {Open({{1, 1}})}, PathType::kPoint},
        {"one point beside an empty path", {Open({}), Open({{1, 1}})}, PathType::kPoint},
        {"two lone points", {Open({{0, 0}}), Open({{1, 1}})}, PathType::kCompound},
        {"a line", {Open({{0, 0}, {3, 4}})}, PathType::kLine},
        {"a line beside an empty path", {Open({{0, 0}, {3, 4}}), Open({})}, PathType::kLine},
        {"a closed line", {Closed({{0, 0}, {3, 4}})}, PathType::kPolygon},
        {"a curve", {{{origin, Smooth({9, 0}, {0, 3})}, false}}, PathType::kOther},
        {"a closed curve", {{{origin, Smooth({9, 0}, {0, 3})}, true}}, PathType::kClosedCurve},
        {"an open square", {Open({{0, 0}, {0, 9}, {9, 9}, {9, 0}})}, PathType::kOther},
        {"a turned square", {Closed({{0, 0}, {3, 4}, {7, 1}, {4, -3}})}, PathType::kSquare},
        {"a rectangle", {Closed({{0, 0}, {0, 20}, {10, 20}, {10, 0}})}, PathType::kRectangle},
        {"a rhombus", {Closed({{0, 3}, {4, 0}, {0, -3}, {-4, 0}})}, PathType::kPolygon},
        {"a flat rectangle", {Closed({{0, 0}, {0, 9}, {0, 9}, {0, 0}})}, PathType::kPolygon},
        {"a triangle", {Closed({{0, 0}, {0, 9}, {9, 9}})}, PathType::kPolygon},
        {"a circle, whatever its handles", {smooth({{0, 5}, {5, 0}, {0, -5}, {-5, 0}})}, PathType::kCircle},
        {"an ellipse", {smooth({{0, 3}, {5, 0}, {0, -3}, {-5, 0}})}, PathType::kEllipse},
        {"a skewed ellipse", {smooth({{0, 3}, {5, 0}, {0, -3}, {-5, 1}})}, PathType::kClosedCurve},
        {"a square with a smooth point", {mixed}, PathType::kClosedCurve},
    };
    for (const auto& [name, paths, type] : cases) EXPECT_EQ(utils->GetPathType(Scratch(paths)), type) << name;
    EXPECT_EQ(utils->GetPathType(nullptr), PathType::kOther);
}

TEST_F(PathTypes, TheStandardShapesAreWhatTheySay) {
    // One geometry serves for all shapes, as each call replaces the paths of the one before.
    const auto shape = Scratch();
    utils->MakeRectanglePath(shape, {0, 0, 10, 10});
    // The questions overlap where the types don't: a square also counts as a rectangle, and a
    // circle as an oval.
    EXPECT_TRUE(utils->IsSquarePath(shape) && utils->IsRectanglePath(shape));
    utils->MakeRectanglePath(shape, {0, 0, 10, 20});
    EXPECT_TRUE(!utils->IsSquarePath(shape) && utils->IsRectanglePath(shape));
    utils->MakeOvalPath(shape, {0, 0, 100, 100});
    EXPECT_TRUE(utils->IsCirclePath(shape) && utils->IsOvalPath(shape));
    utils->MakeOvalPath(shape, {0, 0, 100, 50});
    EXPECT_TRUE(!utils->IsCirclePath(shape) && utils->IsOvalPath(shape));
    utils->MakeRegPolyPath(shape, {0, 0, 100, 50}, 5, 40);
    EXPECT_TRUE(utils->IsPolygonPath(shape) && !utils->HasOpenPath(shape));
    utils->MakeLinePath(shape, {{0, 0}, {1, 1}});
    EXPECT_TRUE(utils->IsLinePath(shape) && utils->HasOpenPath(shape));
}

}  // namespace
