/*
 * Covers selected points from several sides: listing them, telling whether a path or an object is
 * wholly selected, checking selectors, naming the handle a user sees on a transformed item, and
 * reading and writing selected points. Most tests share one spline item whose three paths differ
 * on purpose. A selector names a path and a point, and as a segment it starts at that point and
 * runs to the next.
 */
#include "PathFixture.h"
#include "host/paths/PathSelectionList.h"
#include "pageitems/paths/IPathPointUtils.h"
#include "pageitems/state/ILockPosition.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Handle = VoRect::PointIndex;

constexpr auto Anchor = PointSelector::Anchor;
constexpr auto Segment = PointSelector::Segment;

class PointSelection : public PathFixture {
protected:
    // Keeps just the anchors, in the order they are returned, so that expected values stay short.
    Points SelectedAnchors(bool anchorsOnly = false) const {
        Points anchors;
        for (const VoPathPoint& point : pointUtils->GetSelectedPathPoints(selection, anchorsOnly)) {
            anchors.push_back(point.GetAnchorPoint());
        }
        return anchors;
    }

    // Path 0 is a closed triangle, path 1 an open line of two points, and path 2 is empty.
    const UIDRef item = Spline({Closed({{0, 0}, {1, 0}, {2, 5}}), Open({{7, 7}, {8, 8}}), Open({})});
    PathSelectionList selection;
    Utils<IPathPointUtils> pointUtils;
};

TEST_F(PointSelection, AllPointsAreListedLastToFirst) {
    EXPECT_THAT(utils->SelectAllPoints(PathsOf(item)),
                ElementsAre(Anchor(1, 1), Anchor(1, 0), Anchor(0, 2), Anchor(0, 1), Anchor(0, 0)));
    // Path 3 doesn't exist, which gives an empty list, just as a null geometry does.
    EXPECT_THAT(utils->SelectAllPointsOfPath(PathsOf(item), 3), IsEmpty());
    EXPECT_THAT(utils->SelectAllPoints(nullptr), IsEmpty());
}

TEST_F(PointSelection, OnlyAnchorsMakeAPathFullySelected) {
    const auto paths = PathsOf(item);
    // Path 0 has all three anchors, in mixed order. Path 1 has anchor 0 and a segment, which
    // doesn't stand in for anchor 1, so it isn't whole. Path 2 has no points to miss and counts as
    // whole.
    std::vector components{Anchor(0, 1), Anchor(1, 0), Segment(1, 1), Anchor(0, 2), Anchor(0, 0)};
    // The same components go into the selection, so both overloads must agree.
    selection.Add(item, components);
    for (const auto& [path, isWhole] : {std::pair{0, true}, {1, false}, {2, true}}) {
        EXPECT_EQ(utils->AllPointsOnPathSelected(paths, path, components), isWhole) << path;
        EXPECT_EQ(utils->AllPointsOnPathSelected(selection, paths, path), isWhole) << path;
    }
    EXPECT_FALSE(utils->AllPointsOnObjectSelected(paths, components));
    EXPECT_FALSE(utils->AllPointsOnObjectSelected(selection, paths));

    components.push_back(Anchor(1, 1));
    selection.Add(item, components);
    EXPECT_TRUE(utils->AllPointsOnObjectSelected(paths, components));
    EXPECT_TRUE(utils->AllPointsOnObjectSelected(selection, paths));

    EXPECT_FALSE(utils->AllPointsOnPathSelected(paths, 3, components));
    ExpectAssertion("AllPointsOnPathSelected - invalid arg");
    EXPECT_FALSE(utils->AllPointsOnObjectSelected(selection, nullptr));
    ExpectAssertion("AllPointsOnObjectSelected - invalid arg");
}

TEST_F(PointSelection, AnOpenPathHasNoClosingSegment) {
    // Segment(0, 2) closes the triangle from its last point to its first. Segment(1, 1) would do
    // the same on the open line, where there is no such segment.
    for (const PointSelector valid : {Anchor(1, 1), Segment(1, 0), Segment(0, 2)}) {
        EXPECT_TRUE(utils->IsValidPathSelector(PathsOf(item), valid));
    }
    for (const PointSelector invalid : {Segment(1, 1), Anchor(1, 2), Anchor(0, -1), Anchor(-1, 0), Anchor(3, 0)}) {
        EXPECT_FALSE(utils->IsValidPathSelector(PathsOf(item), invalid));
    }
}

TEST_F(PointSelection, HandlesFollowRotationAndMirrors) {
    // Turns count in steps of 45 degrees, rounded to the nearest: 22.4 leaves the handle where it
    // is, while 22.5 moves it one step, from left top to top center. Mirrors are applied before
    // the turn: flipped vertically, top center becomes bottom center, and a quarter turn then
    // brings it to left center.
    const std::tuple<VoMatrix, Handle, Handle> cases[]{
        {VoMatrix::Translation(5, 5), Handle::kLeftBottom, Handle::kLeftBottom},
        {VoMatrix::Rotation(90), Handle::kRightCenter, Handle::kBottomCenter},
        {VoMatrix::Rotation(90), Handle::kCenter, Handle::kCenter},
        {VoMatrix::Rotation(22.4), Handle::kLeftTop, Handle::kLeftTop},
        {VoMatrix::Rotation(22.5), Handle::kLeftTop, Handle::kTopCenter},
        {VoMatrix::Rotation(-10), Handle::kLeftTop, Handle::kLeftTop},
        {VoMatrix::Scaling(-1, 1), Handle::kLeftTop, Handle::kRightTop},
        {VoMatrix::Scaling(-1, 1), Handle::kTopCenter, Handle::kTopCenter},
        {VoMatrix::Scaling(1, -1), Handle::kRightTop, Handle::kRightBottom},
        {VoMatrix::Scaling(1, -1).Rotate(90), Handle::kTopCenter, Handle::kLeftCenter},
        {VoMatrix::Scaling(-1, -1), Handle::kLeftTop, Handle::kRightBottom},
    };
    for (const auto& [matrix, handle, looksLike] : cases) {
        SetMatrix(item, matrix);
        // The point index stands for a handle here, not for a point of the path, so it may exceed
        // the three points of path 0.
        EXPECT_EQ(utils->GetRotatedHandleIndex(Anchor(0, static_cast<int32_t>(handle)), item), looksLike) << matrix;
    }
    EXPECT_EQ(utils->GetRotatedHandleIndex(Anchor(0, 9), item), std::nullopt);
    ExpectAssertion("Bad point index!");
}

TEST_F(PointSelection, ASegmentStandsForBothEndsUnlessOneIsSelected) {
    // Segments 1 and 2 of path 0 yield both their ends, so {2,5} comes twice. Segment(1, 0) adds
    // nothing, because its end {8,8} is selected as an anchor. The last two selectors name points
    // that don't exist and are skipped.
    selection.Add(item, {Segment(0, 1), Segment(0, 2), Segment(1, 0), Anchor(1, 1), Anchor(1, 2), Anchor(5, 0)});
    EXPECT_EQ(SelectedAnchors(), (Points{{1, 0}, {2, 5}, {2, 5}, {0, 0}, {8, 8}}));
    EXPECT_EQ(SelectedAnchors(true), (Points{{8, 8}}));
}

TEST_F(PointSelection, PointsGoBackWhereTheyCameFrom) {
    const UIDRef locked = Line({30, 30}, {40, 40});
    InOneStep([&] { Query<ILockPosition>(locked)->SetLockType(LockType::kLock); });
    // The locked item comes first in the selection but takes no entry from the list, or the points
    // would land one place off.
    selection.Add(locked, Anchor(0, 0));
    selection.Add(item, {Segment(0, 2), Anchor(0, 1)});
    const auto set = [&](const std::vector<VoPathPoint>& points) {
        InOneStep([&] { pointUtils->SetSelectedPathPoints(selection, points, false); });
    };

    ExpectNoChange([&] { set(pointUtils->GetSelectedPathPoints(selection, false)); });
    // Two points are given for three selected ones: the segment's ends, points 2 and 0, take them
    // in that order, and point 1 keeps {1,0}.
    ExpectUndoable([&] { set(Open({{20, 20}, {10, 10}}).points); });
    EXPECT_EQ(Anchors(PathsOf(item)), (Points{{10, 10}, {1, 0}, {20, 20}}));
    EXPECT_EQ(Anchors(PathsOf(locked)), (Points{{30, 30}, {40, 40}}));
}

}  // namespace
