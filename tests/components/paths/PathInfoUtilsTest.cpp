/*
 * Checks how IPathInfoUtils boils paths, a page item or a list of items down to a start point, an
 * end point and two flags, or to an invalid result. A table of small shapes fixes the rules for
 * path geometry, and later tests add matrices, groups, several items and comparison. Expected
 * values come from LineInfo and PointInfo, which differ only in the last flag, so a point is never
 * mistaken for a line of no length.
 */
#include "PathFixture.h"
#include "host/geometry/IGeometry.h"
#include "pageitems/paths/IPathInfoUtils.h"

namespace {

using Transform::CoordinateSpace;

PathLineInfo LineInfo(VoPoint start, VoPoint end) { return {start, end, true, true}; }
PathLineInfo PointInfo(VoPoint point) { return {point, point, true, false}; }

class PathInfo : public PathFixture {
protected:
    /// Nothing for a shape with an area.
    using Verdict = std::optional<PathLineInfo>;
    // Folds an invalid result into an empty optional, so a row can write {} and whatever points an
    // invalid result carries don't matter.
    static Verdict VerdictOf(const PathLineInfo& info) { return info.isValid ? Verdict(info) : std::nullopt; }

    Utils<IPathInfoUtils> info;
};

TEST_F(PathInfo, ReducesPathsToAPointALineOrNothing) {
    const VoPathPoint origin(VoPoint{0, 0});
    const VoPathPoint end(VoPoint{10, 0});
    // The ends are the first point of the first path and the last point of the last, not the
    // extent: {0,0}, {8,4}, {2,1} gives a line to {2,1}. Order therefore counts, as a point at
    // {4,0} listed before the line gives {4,0} to {10,0}, and after it {0,0} to {4,0}. Two
    // separate stretches yield nothing, even in line.
    const std::tuple<const char*, std::vector<Path>, Verdict> cases[]{
        {"no path", {}, {}},
        {"an empty path", {Open({})}, {}},
        {"a point", {Open({{3, 4}})}, PointInfo({3, 4})},
        {"a point twice", {Open({{3, 4}, {3, 4}})}, PointInfo({3, 4})},
        {"points in line", {Open({{0, 0}, {8, 4}, {2, 1}})}, LineInfo({0, 0}, {2, 1})},
        {"a rectangle", {Closed({{0, 0}, {0, 9}, {9, 9}, {9, 0}})}, {}},
        {"down and back", {Open({{0, 0}, {0, 10}, {0, 0}})}, LineInfo({0, 0}, {0, 10})},
        {"left and back", {Open({{0, 0}, {-10, 0}, {0, 0}})}, LineInfo({-10, 0}, {0, 0})},
        {"aslant and back", {Open({{0, 0}, {10, 10}, {0, 0}})}, {}},
        // A path that returns to its start is measured by the box of all paths.
        {"back, then further", {Open({{0, 0}, {0, 10}, {0, 0}}), Open({{0, 0}, {0, 30}})}, LineInfo({0, 0}, {0, 30})},
        {"handles on the line", {{{origin, Smooth({5, 0}, {1, 0}), end}}}, LineInfo({0, 0}, {10, 0})},
        {"handles off the line", {{{origin, Smooth({5, 0}, {1, 1}), end}}}, {}},
        {"a point on a line", {Open({{4, 0}}), Open({{0, 0}, {10, 0}})}, LineInfo({4, 0}, {10, 0})},
        {"a line through a point", {Open({{0, 0}, {10, 0}}), Open({{4, 0}})}, LineInfo({0, 0}, {4, 0})},
        {"a line beside a point", {Open({{0, 0}, {10, 0}}), Open({{4, 1}})}, {}},
        {"one line twice", {Open({{0, 0}, {10, 0}}), Open({{0, 0}, {10, 0}})}, LineInfo({0, 0}, {10, 0})},
        {"two lines in line", {Open({{0, 0}, {4, 0}}), Open({{6, 0}, {10, 0}})}, {}},
    };
    for (const auto& [name, paths, verdict] : cases) {
        EXPECT_EQ(VerdictOf(info->GetLineInfo(PathsOf(Spline(paths)), nullptr)), verdict) << name;
    }
    // A straight path in a scratch geometry is invalid, though the same shape in a spline item is
    // a line.
    EXPECT_FALSE(info->GetLineInfo(Scratch({Open({{0, 0}, {1, 0}})}), nullptr).isValid);
    // The cast picks the overload for IGeometry, which a bare nullptr would leave open.
    EXPECT_EQ(info->GetLineInfo(static_cast<IGeometry*>(nullptr), nullptr), PathLineInfo{});
}

TEST_F(PathInfo, LooksFromTheGivenSpace) {
    const UIDRef line = Line({0, 0}, {10, 0});
    // The quarter turn takes {10,0} to {0,10}, and the move then puts the line at {5,5} to {5,15}.
    SetMatrix(line, VoMatrix::Rotation(90).Translate(5, 5));
    const auto geometry = Query<IGeometry>(line);
    const VoMatrix doubled = VoMatrix::Scaling(2, 2);

    EXPECT_EQ(info->GetLineInfo(geometry, nullptr), LineInfo({5, 5}, {5, 15}));
    // A given matrix takes the place of the item's own: only the doubling shows, with no turn and
    // no move.
    EXPECT_EQ(info->GetLineInfo(geometry, &doubled), LineInfo({0, 0}, {20, 0}));
    EXPECT_TRUE(info->IsVerticalLine(info->GetLineInfoOfItems(line, CoordinateSpace::Pasteboard())));
    EXPECT_TRUE(info->IsHorizontalLine(info->GetLineInfoOfItems(line, CoordinateSpace::Inner())));
    // The item checks judge the line in its own space, so it stays horizontal although it stands
    // upright on the pasteboard.
    EXPECT_TRUE(info->IsHorizontalLineItem(geometry));
    EXPECT_FALSE(info->IsVerticalLineItem(geometry) || info->IsZeroSizeItem(geometry));
}

TEST_F(PathInfo, AnItemWithoutPathsIsJudgedByItsBounds) {
    // The bounds of both lines run from 0 to 9 at height 3, and the gap between 4 and 6 is not
    // noticed. A slanting line in a group gives bounds of 4 by 3, which have an area and so are
    // invalid.
    const auto flat = Query<IGeometry>(Group({Line({6, 3}, {9, 3}), Line({0, 3}, {4, 3})}));
    EXPECT_EQ(info->GetLineInfo(flat, nullptr), LineInfo({0, 3}, {9, 3}));
    EXPECT_FALSE(info->IsHorizontalLineItem(flat));
    EXPECT_FALSE(info->GetLineInfo(Query<IGeometry>(Group(Line({0, 0}, {4, 3}))), nullptr).isValid);
}

TEST_F(PathInfo, TwoPointsAreValidYetNeitherLineNorPoint) {
    const UIDRef first = Spline({Open({{1, 1}})});
    const UIDRef second = Spline({Open({{2, 2}})});
    EXPECT_TRUE(info->IsZeroSizeItem(Query<IGeometry>(first)));

    // One point from each of two items makes a valid pair with different ends but without the line
    // flag. A third entry makes the result invalid, even if it repeats the first.
    const PathLineInfo both = info->GetLineInfoOfItems({first, second}, CoordinateSpace::Pasteboard());
    EXPECT_TRUE(info->IsValid(both));
    EXPECT_FALSE(info->IsLine(both) || info->IsPoint(both));
    EXPECT_FALSE(info->GetLineInfoOfItems({first, second, first}, CoordinateSpace::Pasteboard()).isValid);
    EXPECT_EQ(info->GetLineInfoOfItems({}, CoordinateSpace::Pasteboard()), PathLineInfo{});

    // Asking for the wrong kind still returns the start or the end, but also asserts.
    EXPECT_EQ(info->GetPoint(both), (VoPoint{1, 1}));
    ExpectAssertion("PathInfoUtils::GetPoint()");
    EXPECT_EQ(info->GetLine(both).end, (VoPoint{2, 2}));
    ExpectAssertion("PathInfoUtils::GetLine()");
}

TEST_F(PathInfo, ALineIsTheSameInEitherDirection) {
    EXPECT_TRUE(info->AreSameLine(LineInfo({0, 0}, {1, 2}), LineInfo({1, 2}, {0, 0})));
    EXPECT_FALSE(info->AreSameLine(LineInfo({0, 0}, {1, 2}), LineInfo({0, 0}, {2, 4})));
    // Coordinates are compared with a tolerance, so a difference of 1e-9 doesn't count.
    EXPECT_TRUE(info->AreSameLine(PointInfo({1, 2}), PointInfo({1, 2 + 1e-9})));
    EXPECT_FALSE(info->AreSameLine(PointInfo({0, 0}), PathLineInfo{}));
}

}  // namespace
