/*
 * Checks an affine matrix from several sides: chaining of factors, exact quarter turns, splitting
 * into rotation, skew, scale and translation, and rebuilding from those parts. Matrices act on row
 * vectors, so {a, b, c, d, tx, ty} takes (x, y) to (ax + cy + tx, bx + dy + ty), and a left factor
 * acts before a right one. Splitting and Compose are checked against each other, in general and
 * for singular input.
 */
#include "host/geometry/VoMatrix.h"

#include <gtest/gtest.h>

#include <random>

#include "support/GeometryMatchers.h"

namespace {

TEST(VoMatrix, AppliesItsLeftFactorFirst) {
    // (1, 1) is scaled to (2, 3), skewed to (5, 3), turned to (-3, 5) and moved.
    const VoMatrix m = VoMatrix{}.Scale(2, 3).SkewHorizontal(45).Rotate(90).Translate(10, 20);
    EXPECT_THAT(m.Transform(VoPoint{1, 1}), Near(VoPoint{7, 25}));
    // PreConcat puts the new factor in front, so the origin goes to (1, 1) first and then takes
    // the path traced above.
    EXPECT_THAT(VoMatrix(m).PreConcat(VoMatrix::Translation(1, 1)).Transform(VoPoint{}), Near(VoPoint{7, 25}));
    EXPECT_THAT(m.Inverse().Transform(VoPoint{7, 25}), Near(VoPoint{1, 1}));
}

TEST(VoMatrix, QuarterTurnsAreExact) {
    // 36090 is 100 full turns and 90 degrees. The tolerance of 0 rules out a plain cosine of the
    // rounded pi / 2, which is about 6e-17 and not 0.
    for (const auto& [degrees, cosine, sine] :
         {std::array<VoReal, 3>{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}, {-90, 0, -1}, {36090, 0, 1}}) {
        EXPECT_THAT(VoMatrix::Rotation(degrees), Near(VoMatrix{cosine, sine, -sine, cosine, 0, 0}, 0)) << degrees;
    }
    EXPECT_THAT(VoMatrix::Rotation(-150).Transform(VoPoint{2, 0}), Near(VoPoint{-std::sqrt(3), -1}));
}

TEST(VoMatrix, TellsItsFactors) {
    using enum MatrixContent;
    struct Case {
        VoMatrix matrix;
        MatrixInfo info;
        MatrixContent content;
    };
    for (const auto& [matrix, info, content] : {
             // A mirror in x is told as a half turn with a y scale of -1, which keeps the x scale
             // positive. Angles start again at 360: -30 becomes 330, but -1e-12 must give 0 and
             // not almost 360.
             Case{{}, {0, 0, 1, 1}, kNone},
             Case{VoMatrix::Translation(0, 3), {0, 0, 1, 1}, kTranslation},
             Case{VoMatrix::Scaling(1, -1), {0, 0, 1, -1}, kScale},
             Case{VoMatrix::Scaling(-1, 1), {180, 0, 1, -1}, kScale | kRotation},
             Case{VoMatrix::Scaling(-1, -1), {180, 0, 1, 1}, kRotation},
             Case{VoMatrix::Rotation(-30), {330, 0, 1, 1}, kRotation},
             Case{VoMatrix::Rotation(-1e-12), {0, 0, 1, 1}, kNone},
             Case{VoMatrix::HorizontalSkew(-20), {0, -20, 1, 1}, kSkew},
             Case{VoMatrix{}.Scale(2, -3).SkewHorizontal(10).Rotate(200).Translate(1, 1), {200, 10, 2, -3}, kAll},
         }) {
        SCOPED_TRACE(matrix);
        EXPECT_NEAR(matrix.GetRotationAngle(), info.rotationAngle, 1e-9);
        EXPECT_NEAR(matrix.GetXSkewAngle(), info.skewAngle, 1e-9);
        EXPECT_NEAR(matrix.GetXScale(), info.scaleX, 1e-9);
        EXPECT_NEAR(matrix.GetYScale(), info.scaleY, 1e-9);
        EXPECT_EQ(matrix.GetMatrixContent(), content);
    }
}

TEST(VoMatrix, UnitScalesSurviveManyTurns) {
    VoMatrix m = VoMatrix::Scaling(1, -1);
    for (int turn = 0; turn < 1000; ++turn) m.Rotate(7.3);
    // The comparisons are exact on purpose: the rounding errors of 1000 turns must not show up as
    // a scale or a skew.
    EXPECT_EQ(m.GetXScale(), 1);
    EXPECT_EQ(m.GetYScale(), -1);
    EXPECT_EQ(m.GetXSkewAngle(), 0);
}

TEST(VoMatrix, RecomposesFromItsFactorsInBothOrders) {
    std::mt19937 random(1);
    const auto any = [&] { return std::uniform_real_distribution(-10.0, 10.0)(random); };
    for (int round = 0; round < 500; ++round) {
        const VoMatrix m{any(), any(), any(), any(), any(), any()};
        EXPECT_THAT(VoMatrix::Compose(m.GetTransformValues()), Near(m, 1e-9));
        EXPECT_GT(m.GetXScale(), 0);

        // In this order the y scale is the positive one, and the x scale takes the sign of the
        // determinant.
        const TransformValues q = m.GetTransformValues(FactorOrder::kRotateSkewScale);
        const VoMatrix rotation{q.cosine, q.sine, -q.sine, q.cosine, 0, 0};
        const VoMatrix skew{1, 0, q.skewSlope, 1, 0, 0};
        EXPECT_THAT((rotation * skew).Scale(q.scaleX, q.scaleY).Translate(q.translationX, q.translationY),
                    Near(m, 1e-9));
        EXPECT_GT(q.scaleY, 0);
    }
}

TEST(VoMatrix, SingularMatricesGiveNoNaN) {
    for (const VoMatrix& m : {VoMatrix::Scaling(0, 0), VoMatrix::Scaling(0, 2).Rotate(90), VoMatrix::Scaling(2, 0),
                              VoMatrix{1, 2, 3, 6, 7, 8}}) {
        SCOPED_TRACE(m);
        // The last matrix is singular because 1 * 6 - 2 * 3 = 0. Without an inverse the answer is
        // the exact identity.
        EXPECT_TRUE(m.Inverse().exactly_identity());
        EXPECT_TRUE(VoMatrix::Rotation(30).PermuteLeftPast(m).IsFinite());
        for (const FactorOrder order : {FactorOrder::kScaleSkewRotate, FactorOrder::kRotateSkewScale}) {
            const TransformValues values = m.GetTransformValues(order);
            EXPECT_TRUE(VoMatrix::Compose(values).IsFinite());
            EXPECT_EQ(values.scaleX * values.scaleY, 0);
        }
    }
    // The x axis has collapsed here, so the angle has to come from the y axis.
    EXPECT_EQ(VoMatrix::Scaling(0, 2).Rotate(90).GetRotationAngle(), 90);
    // A determinant of 1e-12 is small but still has an inverse.
    EXPECT_THAT(VoMatrix::Scaling(1e-6, 1e-6).Inverse(), Near(VoMatrix::Scaling(1e6, 1e6)));
}

TEST(VoMatrix, APermutedChangeHasTheSameEffectFromTheOtherSide) {
    const VoMatrix m = VoMatrix{}.Scale(3, -0.7).SkewHorizontal(12).Rotate(33).Translate(40, 50);
    for (const VoMatrix& change : {VoMatrix::Rotation(20).About({5, 6}), VoMatrix::Translation(7, 8)}) {
        EXPECT_THAT(VoMatrix(change).PermuteLeftPast(m) * m, Near(m * change));
    }
    // Multiplying by m and its inverse would leave rounding errors in the linear part, so a
    // translation has to be kept as one.
    EXPECT_TRUE(VoMatrix::Translation(7, 8).PermuteLeftPast(m).IsExactlyTranslation());
}

TEST(VoMatrix, BoxesAllFourCornersOfARectangle) {
    EXPECT_THAT((VoMatrix{1, 1, -1, 1, 0, 0}.Transform(VoRect{0, 0, 4, 2})), Near(VoRect{-2, 0, 4, 6}));
    EXPECT_THAT(VoMatrix::Scaling(-1, 1).Transform(VoRect{1, 2, 3, 4}), Near(VoRect{-3, 2, -1, 4}));
}

}  // namespace
