/*
 * Checks rectangles, lines, Bézier curves and the free geometry functions against results worked
 * out by hand, or against brute force where no short answer exists. The hand-made cases lean on
 * degenerate input, such as flat rectangles, segments without length and points in a row. The
 * brute-force ones sample a curve densely, or try many proportions of a rectangle, and compare the
 * outcome with the direct calculation.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/PathBoundsOutlineInfo.h"
#include "host/geometry/ReferencePoint.h"
#include "host/geometry/VoBezierCurve.h"
#include "host/geometry/VoLine.h"
#include "host/geometry/VoPolygon4.h"
#include "support/GeometryMatchers.h"

namespace {

using std::numbers::sqrt2;
using testing::ElementsAre;

TEST(VoRect, UnionIgnoresOnlyTheDefaultRectangle) {
    const VoRect box{10, 10, 20, 20};
    EXPECT_EQ(Union(kEmptyRect, box), box);
    EXPECT_EQ(Union(box, kEmptyRect), box);
    // A rectangle without area still counts as a place: it pulls the corner to (5, 5). Only the
    // default value is skipped.
    EXPECT_EQ(Union(box, {5, 5, 5, 5}), (VoRect{5, 5, 20, 20}));
    EXPECT_EQ(Union({0, 0, 30, 0}, box), (VoRect{0, 0, 30, 20}));
}

TEST(VoRect, TellsOverlappingFromTouching) {
    const VoRect box{0, 0, 10, 10};
    struct Case {
        VoRect other;
        bool intersects, abuts, isInside;
    };
    // The cases are an overlap, a shared edge, a gap of 1, a flat rectangle inside, and the box
    // itself. The flat one intersects although it has no area.
    for (const auto& [other, intersects, abuts, isInside] :
         {Case{{5, 5, 15, 15}, true, true, false}, Case{{10, 0, 20, 10}, false, true, false},
          Case{{0, 11, 10, 20}, false, false, false}, Case{{2, 5, 8, 5}, true, true, true},
          Case{box, true, true, true}}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(Intersect(box, other), intersects);
        EXPECT_EQ(IntersectOrAbut(box, other), abuts);
        EXPECT_EQ(box.RectIn(other), isInside);
    }
    EXPECT_EQ(Intersection(box, {5, -5, 15, 5}), (VoRect{5, 0, 10, 5}));
    EXPECT_EQ(Intersection(box, {20, 20, 30, 30}), kEmptyRect);
}

TEST(VoRect, NamesItsNinePointsInBothNumberings) {
    const VoRect box{10, 20, 30, 60};
    // Grid points run row by row, while handles number the edges 0 to 3 (top, left, bottom,
    // right), the corners 4 to 7 clockwise from the top left, and the center 8. Grid point 5 is
    // column 2 of row 1, so (30, 40), and handle 3.
    const int32_t handleOfGridPoint[] = {4, 0, 5, 1, 8, 3, 7, 2, 6};
    for (int32_t grid = 0; grid < 9; ++grid) {
        const VoPoint expected{10.0 + 10 * (grid % 3), 20.0 + 20 * (grid / 3)};
        const auto handle = VoRect::IndexToPointIndex(handleOfGridPoint[grid]);
        EXPECT_EQ(PointOf(box, static_cast<ReferencePoint>(grid)), expected);
        EXPECT_EQ(box.GetPoint(handle), expected);
    }
}

TEST(VoLine, KnowsItsSlopeAndItsPoints) {
    const VoLine line{{1, 1}, {5, 3}};
    EXPECT_EQ(line.GetSlope(), 0.5);
    EXPECT_FALSE((VoLine{{2, 0}, {2, 9}}.GetSlope()));
    // The point lies past the end at (5, 3), so the line counts as endless: 8 across at slope 0.5
    // is 4 down from (1, 1).
    EXPECT_TRUE(line.ContainsPoint({9, 5}));
    EXPECT_FALSE(line.ContainsPoint({3, 2.0001}));
    EXPECT_FALSE((VoLine{{1, 1}, {1, 1}}.ContainsPoint({2, 2})));
}

TEST(Curves, BoundsAgreeWithSampling) {
    std::mt19937 random(2);
    // Few distinct coordinates, so that the degenerate cubics turn up too.
    const auto any = [&] { return VoPoint{random() % 7 * 10.0, random() % 7 * 10.0}; };
    for (int round = 0; round < 200; ++round) {
        const VoBezierCurve curve{any(), any(), any(), any()};
        // Odd rounds turn the curve and even ones only move it. The turned bounds must be those of
        // the turned curve, which a turned box would overstate.
        const VoMatrix matrix = VoMatrix::Rotation(round % 2 ? round : 0).Translate(5, -5);
        VoRect sampled = VoRect::Spanning(matrix.Transform(curve.p0), matrix.Transform(curve.p3));
        for (int step = 1; step < 1000; ++step) sampled.Expand(matrix.Transform(curve.Evaluate(step / 1000.0)));

        PathBoundsOutlineInfo outline(matrix);
        outline.MoveTo(curve.p0);
        outline.CurveTo(curve.p1, curve.p2, curve.p3);
        // An extreme lies within 0.0005 of a sampled parameter. With coordinates from 0 to 60 the
        // second derivative stays under 1020, so sampling misses at most 1020 / 2 * 0.0005², about
        // 1.3e-4.
        EXPECT_THAT(outline.GetBoundingBox(), Near(sampled, 2e-4)) << round;
    }
}

TEST(Curves, BendThroughAPoint) {
    VoBezierCurve curve{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    // Halfway along, each control point weighs 3/8. Moving both by 4 therefore lifts the curve by
    // 3.
    const auto moved = curve.AdjustToPassThroughPoint({15, 3}, 0.5);
    EXPECT_TRUE(moved.p1 && moved.p2);
    EXPECT_EQ(curve.p1, (VoPoint{10, 4}));
    EXPECT_EQ(curve.p2, (VoPoint{20, 4}));
    // At parameter 0 the control points have no weight, so moving them cannot help.
    EXPECT_FALSE(curve.AdjustToPassThroughPoint({1, 1}, 0).p1);
}

TEST(GeometryFunctions, ResizeMatrixMirrorsAndLeavesFlatAxesAlone) {
    EXPECT_EQ(ComputeResizeMatrix({10, 10, 20, 30}, {0, 0, 30, 10}), (VoMatrix{3, 0, 0, 0.5, -30, -5}));
    EXPECT_EQ(ComputeResizeMatrix({0, 0, 10, 10}, {10, 0, 0, 10}), (VoMatrix{-1, 0, 0, 1, 10, 0}));
    // The source has no height to scale from, so that axis is only moved, by 7 - 5 = 2, and the
    // target's height is ignored.
    EXPECT_EQ(ComputeResizeMatrix({0, 5, 10, 5}, {0, 7, 20, 50}), (VoMatrix{2, 0, 0, 1, 0, 2}));
}

TEST(GeometryFunctions, CarryPointsOntoPoints) {
    // The first three points go to the last three: (2, 0) becomes (0, 4) and (0, 1) becomes (-3,
    // 0), which gives the columns, and the offset carries (1, 1) to the origin.
    EXPECT_EQ(MoveTriangleMatrix({1, 1}, {3, 1}, {1, 2}, {0, 0}, {0, 4}, {-3, 0}), (VoMatrix{0, 2, -3, 0, 3, -2}));
    // Points in a row fix no matrix, so only the first one is carried over.
    EXPECT_EQ(MoveTriangleMatrix({1, 1}, {2, 2}, {3, 3}, {0, 0}, {0, 4}, {-3, 0}), VoMatrix::Translation(-1, -1));
    EXPECT_EQ(MoveSegmentEndpointMatrix_UniformScaleNoSkew({1, 1}, {2, 1}, {1, 3}), (VoMatrix{0, 2, -2, 0, 3, -1}));
    EXPECT_TRUE(MoveSegmentEndpointMatrix_UniformScaleNoSkew({1, 1}, {1, 1}, {1, 3}).IsIdentity());
}

TEST(GeometryFunctions, ShuffleSharesOutTheFreeRoom) {
    const VoRect rectangles[] = {{0, 0, 10, 50}, {20, 0, 40, 50}, {90, 0, 100, 50}};
    // The middle one has a quarter of its room, 80 and then 180, on its left. All span the height.
    EXPECT_THAT(ShuffleRectangles(rectangles, {100, 0, 300, 70}),
                ElementsAre(VoPoint{100, 10}, VoPoint{125, 10}, VoPoint{200, 10}));
}

TEST(GeometryFunctions, ClosestParallelogramMeasuresTheShapeNotItsBox) {
    const VoRect bounds[] = {{-10, -10, 10, 10}, {15, 15, 30, 30}, {-1, -1, 1, 1}};
    const VoMatrix matrices[] = {VoMatrix::Rotation(45), {}, VoMatrix::Scaling(-100, 100).Translate(130, 0)};
    // The turned square reaches 14.1 along the axes, so its box holds (13, 13) while its edge is
    // 8.4 away; the second shape's corner is 2.8 away. The mirrored third covers 30 to 230 across.
    EXPECT_EQ(ClosestParallelogram({13, 13}, bounds, matrices), 1);
    EXPECT_EQ(ClosestParallelogram({-50, 0}, bounds, matrices), 0);
    EXPECT_EQ(ClosestParallelogram({35, 20}, bounds, matrices), 2);
    EXPECT_EQ(ClosestParallelogram({}, {}, {}), -1);
}

TEST(GeometryFunctions, PolygonsCrossWhereTheirEdgesMeet) {
    const auto crosses = [](const VoRect& other) {
        return VoPolysCross(VoPolygon4::FromRect({0, 0, 10, 10}), VoPolygon4::FromRect(other));
    };
    EXPECT_TRUE(crosses({-5, 4, 15, 6}));
    EXPECT_TRUE(crosses({10, 2, 20, 8}));
    // One lies wholly inside the other, so no edges meet, and that is no crossing.
    EXPECT_FALSE(crosses({2, 2, 8, 8}));
    EXPECT_FALSE(crosses({11, 0, 20, 10}));
}

TEST(GeometryFunctions, InscribedRectangleOfPlainCases) {
    EXPECT_THAT(MaximalInscribedRectangle({0, 0, 40, 20}, VoMatrix::Rotation(90)), Near(VoRect{-20, 0, 0, 40}));
    EXPECT_THAT(MaximalInscribedRectangle({-1, -1, 1, 1}, VoMatrix::Rotation(45)),
                Near(VoRect{-1 / sqrt2, -1 / sqrt2, 1 / sqrt2, 1 / sqrt2}));
    // At height h the width left is 40 - h. The area still grows at the full height of 10, so 30
    // by 10 wins.
    EXPECT_THAT(MaximalInscribedRectangle({0, 0, 40, 10}, VoMatrix::HorizontalSkew(45)), Near(VoRect{10, 0, 40, 10}));
    EXPECT_THAT(MaximalInscribedRectangle({-5, 0, 5, 0}, VoMatrix::Rotation(30)), Near(VoRect{}));
}

TEST(GeometryFunctions, InscribedRectangleFitsAndNoOtherProportionIsLarger) {
    const VoRect rect{-30, -20, 30, 20};
    for (int degrees = 3; degrees < 360; degrees += 17) {
        const VoMatrix matrix = VoMatrix::Rotation(degrees).SkewHorizontal(degrees % 40).Scale(-1, 1);
        const VoMatrix back = matrix.Inverse();
        const VoRect found = MaximalInscribedRectangle(rect, matrix);
        // The box around the found rectangle, carried back, stays within the original only if all
        // its corners do.
        EXPECT_TRUE(rect.RectIn(back.Transform(found))) << degrees;
        for (VoReal height = 0.1; height < 10; height *= 1.02) {
            // For a rectangle 1 wide, this is the room it needs in the original. The smaller ratio
            // is how far it can grow, and the area grows with the square of that. Position needs
            // no search, since only the size of the box decides whether it can be placed.
            const VoRect needed = back.Transform(VoRect{0, 0, 1, height});
            const VoReal fit = std::min(rect.Width() / needed.Width(), rect.Height() / needed.Height());
            EXPECT_LE(fit * fit * height, found.Width() * found.Height() + 1e-6) << degrees;
        }
    }
}

}  // namespace
