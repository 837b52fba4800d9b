/*
 * Checks what reshaping, stroking and moving items does to their path, stroke and painted bounds,
 * and which type a frame reports for its content. SetBounds takes bounds in the coordinates that
 * the item's own matrix leads to. The tests then read bounds and matrix separately, to show that
 * the path took the change and the matrix did not.
 */
#include <limits>

#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IPageItemCache.h"
#include "host/items/IShape.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

using Geometry::BoundsKind;

namespace {

class Items : public DocumentFixture {
protected:
    static ErrorCode SetBounds(const UIDRef& item, const VoRect& bounds, BoundsKind kind = BoundsKind::kPath) {
        const CmdUtils::SequenceContext step;
        return Query<IGeometry>(item)->SetBoundingBox(kind, Matrix(item), bounds);
    }

    static void Stroke(const UIDRef& item, VoReal weight, StrokeAlignment alignment = StrokeAlignment::kCenter) {
        const AttributeBossList stroke{MakeAttribute(kStrokeWeightAttrBoss, weight),
                                       MakeAttribute(kStrokeAlignmentAttrBoss, alignment)};
        EXPECT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes(stroke, item), kSuccess);
    }

    static VoRect Painted(const UIDRef& item) {
        return Query<IShape>(item)->GetPaintedBBox({}, Transform::CoordinateSpace::Pasteboard());
    }
};

TEST_F(Items, SettingAFramesBoundsReshapesOnlyItsPath) {
    const UIDRef frame = Frame({0, 0, 20, 10});
    const UIDRef image = Graphic(frame, {0, 0, 4, 2});
    SetMatrix(frame, VoMatrix::Rotation(90));

    // The rotation takes (x, y) to (-y, x), so the inner corners (10, 0) and (50, 30) land on (0,
    // 10) and (-30, 50). The image inside keeps its place.
    ExpectUndoable([&] { EXPECT_EQ(SetBounds(frame, {-30, 10, 0, 50}), kSuccess); });
    EXPECT_EQ(InnerBounds(frame), (VoRect{10, 0, 50, 30}));
    EXPECT_EQ(Matrix(frame), VoMatrix::Rotation(90));
    EXPECT_EQ(Bounds(image), (VoRect{-2, 0, 0, 4}));
}

TEST_F(Items, StrokeBoundsAddTheStrokeByWeightAndAlignment) {
    const UIDRef oval = Oval({0, 0, 20, 10});
    const UIDRef group = Group({oval});
    SetMatrix(oval, VoMatrix::Scaling(2, 1));
    // A centred stroke of 4 reaches 2 beyond the path, which the item's scaling makes 4 across and
    // 2 down. An outside stroke reaches the full 4, hence 8 and 4. The group's path bounds leave
    // the stroke out.
    for (const auto& [alignment, bounds] : {std::pair{StrokeAlignment::kCenter, VoRect{-4, -2, 44, 12}},
                                            std::pair{StrokeAlignment::kInside, VoRect{0, 0, 40, 10}},
                                            std::pair{StrokeAlignment::kOutside, VoRect{-8, -4, 48, 14}}}) {
        Stroke(oval, 4, alignment);
        EXPECT_THAT((std::array{StrokeBounds(oval), StrokeBounds(group), Painted(group)}), testing::Each(bounds));
        EXPECT_EQ(Bounds(group), (VoRect{0, 0, 40, 10}));
    }
}

TEST_F(Items, SettingStrokeBoundsLeavesRoomForTheStroke) {
    const UIDRef triangle = Polygon({{0, 0}, {0, 10}, {10, 10}});
    Stroke(triangle, 4);
    // Half the weight, 2, comes off each side, and the swapped left and right mirror the triangle,
    // so its first point ends at x = 48. The width of 3 further down is refused because the stroke
    // alone needs 4.
    EXPECT_EQ(SetBounds(triangle, {50, 0, 0, 20}, BoundsKind::kStroke), kSuccess);
    EXPECT_EQ(Bounds(triangle), (VoRect{2, 2, 48, 18}));
    EXPECT_EQ(Query<IPathGeometry>(triangle)->GetPathPoint(0, 0).GetAnchorPoint(), (VoPoint{48, 2}));
    ExpectNoChange([&] { EXPECT_EQ(SetBounds(triangle, {0, 0, 3, 20}, BoundsKind::kStroke), kFailure); });

    const UIDRef flat = Line({0, 0}, {10, 0});
    Stroke(flat, 4);
    // A height of 1 is less than the stroke needs, yet it is accepted, since a flat line has no
    // height to fit. Only the width shrinks, from 24 to 20.
    EXPECT_EQ(SetBounds(flat, {0, 0, 24, 1}, BoundsKind::kStroke), kSuccess);
    EXPECT_EQ(Bounds(flat), (VoRect{2, 2, 22, 2}));
}

TEST_F(Items, DegenerateBoundsAreMetAsFarAsTheyCanBe) {
    const UIDRef flat = Line({0, 0}, {10, 0});
    EXPECT_EQ(SetBounds(flat, {5, 5, 25, 50}), kSuccess);
    EXPECT_EQ(Bounds(flat), (VoRect{5, 5, 25, 5}));

    const UIDRef pathless = NewItem(kSplineItemBoss);
    const UIDRef collapsed = Rectangle({0, 0, 10, 10});
    SetMatrix(collapsed, VoMatrix::Scaling(1, 0));
    // An item without a path has nothing to reshape and reports success. A matrix that flattens
    // the item has no inverse to bring the bounds back into inner coordinates, so that call fails,
    // as does one with an infinite edge.
    ExpectNoChange([&] {
        EXPECT_EQ(SetBounds(pathless, {0, 0, 10, 10}), kSuccess);
        EXPECT_EQ(SetBounds(collapsed, {0, 0, 20, 20}), kFailure);
        EXPECT_EQ(SetBounds(flat, {0, 0, std::numeric_limits<VoReal>::infinity(), 0}), kFailure);
    });
}

TEST_F(Items, AGroupSharesItsNewBoundsAmongItsMembers) {
    const UIDRef left = Rectangle({0, 0, 10, 10});
    const UIDRef right = Rectangle({0, 0, 10, 5});
    SetMatrix(right, VoMatrix{2, 0, 0, 2, 20, 10});
    const UIDRef group = Group({left, Group({right})});
    ASSERT_EQ(Bounds(group), (VoRect{0, 0, 40, 20}));

    // The old box maps to the new one by x * 2 + 100 and y / 2, so right goes from {20, 10, 40,
    // 20} to {140, 5, 180, 10}.
    ExpectUndoable([&] { SetBounds(group, {100, 0, 180, 10}); });
    EXPECT_EQ(Bounds(left), (VoRect{100, 0, 120, 5}));
    EXPECT_EQ(Bounds(right), (VoRect{140, 5, 180, 10}));
    EXPECT_EQ(Matrix(right), (VoMatrix{2, 0, 0, 2, 20, 10}));

    // Swapped edges mirror the members about x = 140, so left and right trade sides.
    SetBounds(group, {180, 0, 100, 10});
    EXPECT_EQ(Bounds(left), (VoRect{160, 0, 180, 5}));
    EXPECT_EQ(Bounds(right), (VoRect{100, 5, 140, 10}));
}

TEST_F(Items, AGroupsRememberedBoundsFollowChangesUndoAndRollback) {
    const UIDRef member = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group({Group({member}), Rectangle({0, 0, 5, 5})});
    // The cache must be looked at before the bounds, because reading them fills it. Each later
    // call thus also shows that the change, undo or abort before it cleared the outer group's
    // cache, although the change was made inside the inner group.
    const auto expectBounds = [&](const VoRect& bounds) {
        EXPECT_FALSE(Query<IPageItemCache>(group)->IsPathGeometryCacheValid());
        EXPECT_THAT((std::array{Bounds(group), StrokeBounds(group), Painted(group)}), testing::Each(bounds));
        EXPECT_TRUE(Query<IPageItemCache>(group)->IsPathGeometryCacheValid());
    };
    expectBounds({0, 0, 10, 10});
    SetMatrix(member, VoMatrix::Translation(10, 0));
    expectBounds({0, 0, 20, 10});
    Undo();
    expectBounds({0, 0, 10, 10});

    CmdUtils::AbortableSequence sequence;
    Rectangle({0, 0, 50, 50}, Parent(member));
    expectBounds({0, 0, 50, 50});
    sequence.Abort();
    expectBounds({0, 0, 10, 10});
}

TEST_F(Items, AFramesTypeFollowsItsContent) {
    const auto typeOf = [](const UIDRef& frame) { return Query<IFrameType>(frame)->GetFrameType(); };
    EXPECT_EQ(typeOf(Rectangle({0, 0, 1, 1})), FrameType::kUnassigned);

    const UIDRef frame = Frame({0, 0, 1, 1});
    EXPECT_EQ(typeOf(frame), FrameType::kEmptyGraphic);
    Graphic(frame, {0, 0, 1, 1});
    EXPECT_EQ(typeOf(frame), FrameType::kGraphicWithContent);
    // The undo empties the frame again, so that the placeholder becomes its only content.
    Undo();
    NewItem(kPlaceholderItemBoss, frame);
    EXPECT_EQ(typeOf(frame), FrameType::kGraphicWithPlaceholder);
}

}  // namespace
