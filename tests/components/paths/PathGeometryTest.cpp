/*
 * Tests the path geometry object on its own, without a document. The geometry sits on a boss
 * beside a hook that logs the point count at each announcement, which shows both that an edit was
 * announced and that this came before the change. The fixture's way of adding paths clears that
 * log, so a test sees only the edits made after its last addition. Other tests replay paths as
 * text, measure and resize them, move selected parts, and write and read the stored bytes.
 */
#include <cstring>
#include <sstream>

#include "database/StoredData.h"
#include "host/geometry/IOutlineReceiver.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/IPathGeometryChangeHook.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/paths/PageItemPathIDs.h"
#include "support/GeometryMatchers.h"
#include "support/SessionFixture.h"

namespace {

using testing::ElementsAre;
using Points = std::vector<VoPathPoint>;

VoPathPoint Corner(VoReal x, VoReal y) { return VoPathPoint({x, y}); }
VoPathPoint Smooth(VoPoint left, VoPoint anchor, VoPoint right) {
    return {PathPointType::kSmooth, left, anchor, right};
}

// When closed, segment i runs from point i to the next, and segment 3 returns from (0, 10) to (0,
// 0).
const Points kSquare{Corner(0, 0), Corner(10, 0), Corner(10, 10), Corner(0, 10)};

/// Its middle is at (20, -30).
const Points kArch{Smooth({0, 10}, {0, 0}, {0, -40}), Smooth({40, -40}, {40, 0}, {40, 10})};

/// Notes how many points there were at each announcement.
class PathChangeLog final : public CVoUnknown<IPathGeometryChangeHook> {
public:
    using CVoUnknown::CVoUnknown;
    // Reads the count from the geometry on the same boss at the moment of the call, so a count
    // taken after the edit would show up as a wrong number.
    void PathsWillChange() override { pointCounts.push_back(Sibling<IPathGeometry>()->GetTotalNumPoints()); }

    std::vector<int32_t> pointCounts;
};
DEFINE_HOST_IMPLEMENTATION(PathChangeLog);

// The log is registered under the hook's interface ID, which is also the ID the fixture uses to
// fetch it.
const BossTable kBosses{Boss("WatchedPath"_class, {{IID_IPATHGEOMETRY, kPathGeometryImpl},
                                                   {IID_IPATHGEOMETRYCHANGEHOOK, "PathChangeLog"_impl}})};

// Turns the calls into one string, so that a single comparison checks their order as well as their
// coordinates.
struct OutlineText final : IOutlineReceiver {
    void Begin() override { text << "begin"; }
    void End() override { text << " end"; }
    void MoveTo(VoPoint point) override { text << " M" << point; }
    void LineTo(VoPoint end) override { text << " L" << end; }
    void CurveTo(VoPoint control1, VoPoint control2, VoPoint end) override {
        text << " C" << control1 << control2 << end;
    }
    void ClosePath() override { text << " Z"; }

    std::ostringstream text;
};

class PathGeometry : public SessionFixture {
protected:
    // Clears the log last, so building a path leaves no entries. Calling this in the middle of a
    // test also drops what was logged before.
    int32_t Add(const Points& points, bool closed = false) {
        const int32_t path = paths->AddPath();
        for (const VoPathPoint& point : points) paths->AppendPoint(path, point);
        if (closed) paths->ClosePath(path);
        Announcements().clear();
        return path;
    }

    Points PointsOf(int32_t path) const {
        return {paths->GetPathPoints(path).begin(), paths->GetPathPoints(path).end()};
    }

    std::vector<int32_t>& Announcements() const {
        return Query<PathChangeLog>(paths, IID_IPATHGEOMETRYCHANGEHOOK)->pointCounts;
    }

    void MoveSelection(std::vector<PointSelector> selectors, VoPoint offset, PathSelectionOptions options = {}) {
        paths->TransformPathSelection(selectors, VoMatrix::Translation(offset), options);
    }

    // Each stored part overwrites the result, so this expects the boss to have a single one; Read
    // likewise keeps only the last answer.
    std::string Written() const {
        std::string bytes;
        ForEachStoredPart(paths->GetBoss(), [&](const StoredPart& part) { bytes = part.Write(); });
        return bytes;
    }

    bool Read(std::string_view bytes) {
        bool accepted = false;
        ForEachStoredPart(paths->GetBoss(), [&](const StoredPart& part) { accepted = part.Read(bytes); });
        return accepted;
    }

    InterfacePtr<IPathGeometry> paths = CreateObject<IPathGeometry>("WatchedPath"_class);
};

TEST_F(PathGeometry, CountsPointsAndSegments) {
    EXPECT_TRUE(paths->IsEmpty());
    EXPECT_EQ(paths->GetPathBoundingBox(), kEmptyRect);
    // A path without points does not stop the next one from counting as the single point.
    Add({});
    const int32_t path = Add({Corner(3, 4)});
    EXPECT_EQ(paths->IsSinglePoint(), Corner(3, 4));
    EXPECT_EQ(paths->GetNumSegments(path), 0);
    EXPECT_EQ(paths->GetStrokeBoundingBox(), (VoRect{3, 4, 3, 4}));

    paths->AppendPoint(path, Corner(5, 6));
    EXPECT_FALSE(paths->IsSinglePoint());
    EXPECT_EQ(paths->GetNumSegments(path), 1);
    paths->ClosePath(path);
    // Two points on a closed path make two segments, one out and one back.
    EXPECT_EQ(paths->GetNumSegments(path), 2);
}

TEST_F(PathGeometry, TellsStraightSegmentsFromCurves) {
    using enum PathSegment::Kind;
    // The smooth point's left handle lies on its anchor, so the segment reaching it is straight;
    // its right handle at (15, 5) bends the one leaving it.
    Add({Corner(0, 0), Smooth({10, 0}, {10, 0}, {15, 5}), Corner(10, 10)}, true);
    // Negative indices count back from the end: with three segments, -2 is segment 1 and -3 is
    // segment 0. Both 3 and -4 are out of range and give kNone.
    for (const auto& [index, kind] : {std::pair{0, kStraight},
                                      {1, kCurved},
                                      {2, kStraight},
                                      {3, kNone},
                                      {-2, kCurved},
                                      {-3, kStraight},
                                      {-4, kNone}}) {
        EXPECT_EQ(paths->GetSegment(0, index).kind, kind) << index;
    }
    EXPECT_EQ(paths->GetSegment(0, 2).start, Corner(10, 10));
    EXPECT_EQ(paths->GetSegment(0, 2).end, Corner(0, 0));
}

TEST_F(PathGeometry, AnnouncesEachEditBeforeMakingIt) {
    Add(kSquare, true);
    EXPECT_EQ(paths->InsertPoint(0, 1, Corner(5, 0)), kSuccess);
    EXPECT_EQ(paths->RemovePoint(0, 3), kSuccess);
    EXPECT_EQ(paths->SetPathPoint(0, 0, Corner(1, 1)), kSuccess);
    EXPECT_THAT(PointsOf(0), ElementsAre(Corner(1, 1), Corner(5, 0), Corner(10, 0), Corner(0, 10)));
    EXPECT_THAT(Announcements(), ElementsAre(4, 5, 4));

    EXPECT_EQ(paths->InsertPath(0), 0);
    // An index of -1 appends. The earlier insertion at 0 has moved the square to path 1, and its
    // closed flag must have moved with it.
    EXPECT_EQ(paths->InsertPath(-1), 2);
    EXPECT_TRUE(paths->IsPathClosed(1));
    paths->RemoveAllPathsExcept(1);
    EXPECT_EQ(paths->GetNumPaths(), 1);
    EXPECT_EQ(paths->GetNumPoints(0), 4);

    Add(kArch);
    paths->RemoveAllPoints(0);
    paths->RemoveAllPaths();
    // The square's 4 points and the arch's 2 make 6, and emptying the square leaves 2.
    // RemoveAllPaths then announces twice, at 2 and at 0, as it would when taking the arch before
    // the emptied path.
    EXPECT_THAT(Announcements(), ElementsAre(6, 2, 0));
}

TEST_F(PathGeometry, BadIndicesAndIdleEditsChangeNothing) {
    Add(kSquare);
    for (const int32_t path : {-1, 1}) {
        EXPECT_THAT((std::array{paths->RemovePath(path), paths->RemoveAllPoints(path), paths->AppendPoint(path, {}),
                                paths->InsertPoint(path, 0, {}), paths->RemovePoint(path, 0),
                                paths->SetPathPoint(path, 0, Corner(1, 1)), paths->OpenPath(path),
                                paths->ClosePath(path), paths->ReversePath(path)}),
                    testing::Each(kInvalidPathError));
        EXPECT_EQ(paths->GetNumSegments(path), 0);
        EXPECT_EQ(paths->GetPathPoint(path, 1), VoPathPoint());
        paths->CopyPath(0, paths, path);
        paths->RemoveAllPathsExcept(path);
    }
    // Index 4 equals the point count and is refused even for insertion, so adding at the end takes
    // AppendPoint.
    for (const int32_t point : {-1, 4}) {
        EXPECT_THAT((std::array{paths->InsertPoint(0, point, {}), paths->RemovePoint(0, point),
                                paths->SetPathPoint(0, point, Corner(1, 1))}),
                    testing::Each(kInvalidPointIndexError));
    }
    // Setting a point to the value it already has returns kInvalidPathError and announces nothing,
    // while opening a path that is already open returns kSuccess.
    EXPECT_EQ(paths->SetPathPoint(0, 1, kSquare[1]), kInvalidPathError);
    EXPECT_EQ(paths->OpenPath(0), kSuccess);
    paths->CopyFrom(paths);
    paths->CopyFrom(nullptr);
    paths->CopyPath(0, paths, 0);
    paths->Transform({});
    MoveSelection({PointSelector::Anchor(0, 0)}, {});
    MoveSelection({}, {1, 1});

    EXPECT_THAT(Announcements(), ElementsAre());
    EXPECT_EQ(PointsOf(0), kSquare);
}

TEST_F(PathGeometry, CopiesPathsWithTheirOpenFlags) {
    Add(kSquare, true);
    Add(kArch);
    const auto copy = CreateObject<IPathGeometry>(kStandalonePathGeometryBoss);
    copy->AddPath();
    // Replaces the path added just before: the result has two paths, not three.
    copy->CopyFrom(paths);
    EXPECT_EQ(copy->GetNumPaths(), 2);

    // The append has to come first, because the next line overwrites path 0, from which the square
    // is copied.
    paths->CopyPath(-1, paths, 0);
    paths->CopyPath(0, copy, 1);
    EXPECT_EQ(PointsOf(0), kArch);
    EXPECT_TRUE(paths->IsPathOpen(0));
    EXPECT_EQ(PointsOf(2), kSquare);
    EXPECT_TRUE(paths->IsPathClosed(2));
}

TEST_F(PathGeometry, ReversingExchangesTheDirectionPoints) {
    paths->ReversePath(Add(kArch));
    EXPECT_THAT(PointsOf(0), ElementsAre(Smooth({40, 10}, {40, 0}, {40, -40}), Smooth({0, -40}, {0, 0}, {0, 10})));
}

TEST_F(PathGeometry, ReplaysLinesAndCurves) {
    Add({Corner(0, 0), Corner(4, 0), Smooth({5, 1}, {5, 2}, {5, 3})}, true);
    Add({});
    Add({Corner(7, 7)}, true);
    OutlineText all, one, none;
    paths->GetBoundsOutlineInfo(&all);
    paths->MakePath(&one, 2);
    paths->MakePath(&none, 3);
    paths->MakePath(nullptr, 0);
    // A corner lends its own anchor as the control point, hence C(4, 0)(5, 1)(5, 2). The curved
    // closing segment is written out before Z, and the path without points adds nothing.
    EXPECT_EQ(all.text.str(), "begin M(0, 0) L(4, 0) C(4, 0)(5, 1)(5, 2) C(5, 3)(0, 0)(0, 0) Z M(7, 7) Z end");
    EXPECT_EQ(one.text.str(), "begin M(7, 7) Z end");
    EXPECT_EQ(none.text.str(), "begin end");
}

TEST_F(PathGeometry, MeasuresAndResizesByControlPointsOrByCurves) {
    Add(kArch);
    const VoMatrix turned = VoMatrix::Rotation(90).Translate(100, 0);
    EXPECT_EQ(paths->GetPathBoundingBox(), (VoRect{0, -40, 40, 10}));
    // The matrix takes (x, y) to (100 - y, x), so y from -40 to 10 becomes x from 140 down to 90.
    EXPECT_EQ(paths->GetPathBoundingBox(turned), (VoRect{90, 0, 140, 40}));
    EXPECT_EQ(paths->GetStrokeBoundingBox(), (VoRect{0, -30, 40, 0}));
    EXPECT_EQ(paths->GetStrokeBoundingBox(turned), (VoRect{100, 0, 130, 40}));

    // The turned box goes from 30 by 40 to 60 by 20. In the path's own axes that doubles y and
    // halves x, so the control points' box becomes (0, -80, 20, 20).
    paths->SetStrokeBoundingBox(turned, {100, 0, 160, 20});
    EXPECT_EQ(paths->GetPathBoundingBox(), (VoRect{0, -80, 20, 20}));
    // A left edge greater than the right one mirrors the path: x = 0 goes to 10 and x = 20 to 0.
    // In y the old range of 100 shrinks to 10, so the anchors at 0 land at (0 + 80) / 10 = 8.
    paths->SetPathBoundingBox({10, 0, 0, 10});
    EXPECT_THAT(PointsOf(0), ElementsAre(Smooth({10, 10}, {10, 8}, {10, 0}), Smooth({0, 0}, {0, 8}, {0, 10})));
}

TEST_F(PathGeometry, MeasuresCornersByTheirAnchorsAndCurvesToTheirExtremes) {
    EXPECT_EQ(paths->GetStrokeBoundingBox(), kEmptyRect);
    // The handles of a corner are not part of its outline.
    Add({{PathPointType::kCorner, {-5, -5}, {0, 0}, {15, 15}}, Corner(10, 0), Corner(10, 10), Corner(0, 10)}, true);
    // Counting the first corner's handles would have stretched this box to (-5, -5, 15, 15).
    EXPECT_EQ(paths->GetStrokeBoundingBox(), (VoRect{0, 0, 10, 10}));
    EXPECT_EQ(paths->GetStrokeBoundingBox(VoMatrix::Rotation(90).Translate(100, 0)), (VoRect{90, 0, 100, 10}));
    Add(kArch);
    EXPECT_EQ(paths->GetStrokeBoundingBox(), (VoRect{0, -30, 40, 10}));
}

TEST_F(PathGeometry, MovesSelectedAnchorsAndStraightSegments) {
    const auto anchor = [](int32_t point) { return PointSelector::Anchor(0, point); };
    const auto segment = [](int32_t point) { return PointSelector::Segment(0, point); };
    struct Case {
        std::vector<PointSelector> selectors;
        bool anchorsOnly;
        std::array<VoReal, 4> timesMoved;
    };
    // Two segments sharing point 1 move it once, but naming an anchor twice moves it twice.
    // Segment 3 takes points 3 and 0. Where an anchor is selected as well, the segment's own ends
    // stay put: with segment 0 and anchor 1, point 0 does not move.
    for (const auto& [selectors, anchorsOnly, timesMoved] : {
             Case{{segment(0), segment(1)}, false, {1, 1, 1, 0}},
             Case{{segment(3)}, false, {1, 0, 0, 1}},
             Case{{segment(0), anchor(1)}, false, {0, 1, 0, 0}},
             Case{{segment(0), anchor(2)}, true, {0, 0, 1, 0}},
             Case{{anchor(2), anchor(2)}, false, {0, 0, 2, 0}},
         }) {
        paths->RemoveAllPaths();
        Add(kSquare, true);
        MoveSelection(selectors, {1, 0}, {.anchorsOnly = anchorsOnly});
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(PointsOf(0)[i].GetAnchorPoint(), (kSquare[i].GetAnchorPoint() + VoPoint{timesMoved[i], 0}));
        }
        EXPECT_EQ(Announcements().size(), 1u);
    }
}

TEST_F(PathGeometry, BendsSelectedCurves) {
    // Moving the middle by (22.5, 0) moves the inner points by (30, 0), so that they lean 3 to 4.
    MoveSelection({PointSelector::Segment(Add(kArch), 0)}, {22.5, 0});
    // The middle moves by 6/8 of what both inner points move, so 22.5 / 0.75 = 30. The outer
    // handles turn to stay opposite and keep their length of 10: against (30, -40), that is (-6,
    // 8).
    EXPECT_THAT(PointsOf(0), ElementsAre(Smooth({-6, 8}, {0, 0}, {30, -40}), Smooth({70, -40}, {40, 0}, {34, 8})));

    MoveSelection({PointSelector::Segment(Add(kArch), 0)}, {22.5, 0}, {.replaceSmoothEnds = true});
    // With replaceSmoothEnds the outer handles stay at (0, 10) and (40, 10).
    EXPECT_THAT(PointsOf(1), ElementsAre(Smooth({0, 10}, {0, 0}, {30, -40}), Smooth({70, -40}, {40, 0}, {40, 10})));

    MoveSelection({PointSelector::Segment(Add({Corner(0, 0), kArch[1]}), 0)}, {22.5, 0});
    // The corner becomes a cusp, since only its handle on the bent side moves, from (0, 0) to (30,
    // 0).
    EXPECT_EQ(PointsOf(2)[0], VoPathPoint(PathPointType::kCusp, {0, 0}, {0, 0}, {30, 0}));
}

TEST_F(PathGeometry, ReportsBadSelectorsAndAppliesTheRest) {
    Add(kSquare);
    for (const auto& [bad, report] : {std::pair{PointSelector::Anchor(-1, 0), "invalid path selector"},
                                      {PointSelector::Anchor(1, 0), "invalid path selector"},
                                      {PointSelector::Segment(0, -1), "invalid path selector"},
                                      {PointSelector::Anchor(0, 4), "invalid path selector"},
                                      {PointSelector{0, 0, PointSelector::Kind{2}}, "unexpected handle type"},
                                      {PointSelector::Segment(0, 3), "Unrecognized segment type."}}) {
        MoveSelection({bad, PointSelector::Anchor(0, 1)}, {1, 0});
        ExpectAssertion(report);
    }
    // The valid anchor moved by 1 in each of the six rounds, so its x went from 10 to 16.
    EXPECT_THAT(PointsOf(0), ElementsAre(kSquare[0], Corner(16, 0), kSquare[2], kSquare[3]));
}

TEST_F(PathGeometry, ReadingReplacesWhatWasThereInSilence) {
    Add(kArch);
    Add(kSquare, true);
    const std::string bytes = Written();
    paths->ReversePath(0);
    Add(kArch);

    EXPECT_TRUE(Read(bytes));
    EXPECT_EQ(paths->GetNumPaths(), 2);
    EXPECT_EQ(PointsOf(0), kArch);
    EXPECT_EQ(PointsOf(1), kSquare);
    EXPECT_TRUE(paths->IsPathOpen(0) && paths->IsPathClosed(1));
    // The last Add emptied the log, so an entry here could only come from the reading.
    EXPECT_THAT(Announcements(), ElementsAre());
}

TEST_F(PathGeometry, RefusesDamagedData) {
    Add(kArch);
    const std::string good = Written();
    // Each proper prefix of the data must be refused, the empty one included.
    for (std::size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(Read(good.substr(0, length))) << length;

    constexpr std::size_t kPathCount = 0, kPointCount = 4;
    for (const std::size_t offset : {kPathCount, kPointCount}) {
        // The true counts are one path and two points, so 3 promises more than the data holds.
        for (const int32_t count : {-1, 3, INT32_MAX}) {
            std::string damaged = good;
            std::memcpy(&damaged[offset], &count, sizeof count);
            EXPECT_FALSE(Read(damaged));
            // A refused read leaves the geometry empty instead of restoring what it held before.
            EXPECT_EQ(paths->GetNumPaths(), 0);
        }
    }
}

}  // namespace
