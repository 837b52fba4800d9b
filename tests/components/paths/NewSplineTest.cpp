/*
 * Checks the utilities that create spline items: where an item lands, how its matrix and points
 * share its position, and what happens when creation fails. One table of creators draws different
 * shapes into the same box, so that common rules can be run over all of them. Bounds are compared
 * in pasteboard coordinates even where the parent is scaled or turned.
 */
#include "PathFixture.h"
#include "host/items/IGraphicFrameData.h"

namespace {

using testing::ElementsAre;
using Transform::CoordinateSpace;

constexpr auto kPasteboard = CoordinateSpace::Pasteboard();
constexpr auto kMode = GraphicAttrMode::kItem;

class NewSpline : public PathFixture {
protected:
    /// Each draws a shape that fills (10, 20, 110, 70).
    std::map<std::string, std::function<UIDRef(const UIDRef& parent)>> Creators() const {
        // The lambdas are called after this function has returned. The box is static, so they need
        // not capture it, while the corners are local and are captured by copy.
        static constexpr VoRect kBox{10, 20, 110, 70};
        const auto corners = Open({{10, 20}, {110, 20}, {60, 70}}).points;
        return {
            {"rectangle",
             [this](auto in) {
                 return utils->CreateRectangleSplineOfDefaultClass(in, kBox, kMode, true, kPasteboard);
             }},
            {"oval", [this](auto in) { return utils->CreateOvalSpline(in, kBox, kMode, true, kPasteboard); }},
            {"star", [this](auto in) { return utils->CreateRegPolySpline(in, kBox, 5, 50, kMode, true, kPasteboard); }},
            {"line",
             [this](auto in) {
                 return utils->CreateLineSpline(in, {{110, 20}, {10, 70}}, kMode, true, kPasteboard);
             }},
            {"spline", [=, this](auto in) { return utils->CreateSpline(in, corners, kMode, true, true, kPasteboard); }},
        };
    }
};

TEST_F(NewSpline, EachShapeIsOneUndoStepAndEndsInFront) {
    for (const auto& creator : Creators()) {
        SCOPED_TRACE(creator.first);
        UIDRef item;
        EXPECT_EQ(ExpectUndoable([&] { item = creator.second(layer); }), "Add New Item");
        ASSERT_EQ(Children(layer).back(), item);
        EXPECT_THAT(Bounds(item), Near(VoRect{10, 20, 110, 70}));

        const bool isLine = creator.first == "line";
        // The box's centre is ((10 + 110) / 2, (20 + 70) / 2) = (60, 45). The shapes hold their
        // points around it and carry it in their matrix; a line keeps the identity matrix.
        EXPECT_EQ(Matrix(item), isLine ? VoMatrix() : VoMatrix::Translation(60, 45));
        EXPECT_EQ(PathsOf(item)->GetNumPaths(), 1);
        EXPECT_EQ(PathsOf(item)->IsPathOpen(0), isLine);
    }
    SaveAndOpen();
}

TEST_F(NewSpline, LandsWhereItWasDrawnInAScaledParent) {
    const UIDRef group = Group(Rectangle({0, 0, 1, 1}));
    SetMatrix(group, VoMatrix::Scaling(2, 5).Translate(30, -40));
    for (const auto& [name, create] : Creators()) {
        EXPECT_THAT(Bounds(create(group)), Near(VoRect{10, 20, 110, 70})) << name;
    }
    // Inner coordinates pass through the group's matrix: x runs from 0 * 2 + 30 = 30 to 10 * 2 +
    // 30 = 50, and y from 0 * 5 - 40 = -40 to 10 * 5 - 40 = 10.
    const UIDRef inner = utils->CreateOvalSpline(group, {0, 0, 10, 10}, kMode, true, CoordinateSpace::Inner());
    EXPECT_THAT(Bounds(inner), Near(VoRect{30, -40, 50, 10}));
}

// The sides follow the group's axes, so only the opposite corners (0, 0) and (20, 10) stay put.
// The others land at (5, -5) and (15, 15) instead of (20, 0) and (0, 10).
TEST_F(NewSpline, InATurnedParentOnlyTwoCornersAreKept) {
    const UIDRef group = Group(Rectangle({0, 0, 1, 1}));
    SetMatrix(group, VoMatrix::Rotation(45));
    const UIDRef item = utils->CreateRectangleSplineOfDefaultClass(group, {0, 0, 20, 10}, kMode, true, kPasteboard);
    Points corners = Anchors(PathsOf(item));
    for (VoPoint& corner : corners) corner = (Matrix(item) * Matrix(group)).Transform(corner);
    EXPECT_EQ(corners, (Points{{0, 0}, {5, -5}, {20, 10}, {15, 15}}));
}

// The second point's handles are at (20, -10) and (60, 10), so x spans 0 to 60 and the centre is
// 30; anchors alone would give 20. Its anchor is then stored at 40 - 30 = 10.
TEST_F(NewSpline, IsCentredOnItsDirectionPointsToo) {
    const std::vector points{VoPathPoint(VoPoint{0, 0}), Smooth({40, 0}, {20, 10})};
    const UIDRef item = utils->CreateSpline(layer, points, kMode, true, false, kPasteboard);
    EXPECT_EQ(Matrix(item), VoMatrix::Translation(30, 0));
    EXPECT_EQ(PathsOf(item)->GetPathPoint(0, 1), Smooth({10, 0}, {20, 10}));
    EXPECT_TRUE(PathsOf(item)->IsPathOpen(0));
}

TEST_F(NewSpline, NeedsNoParent) {
    // The database is still needed to say where the item is made; a wholly empty reference fails,
    // as the next test shows.
    const UIDRef item = utils->CreateRectangleSplineOfDefaultClass({database, kInvalidUID}, {0, 0, 4, 6},
                                                                   GraphicAttrMode::kGraphicFrame, true, kPasteboard);
    EXPECT_FALSE(Parent(item));
    EXPECT_THAT(Bounds(item), Near(VoRect{0, 0, 4, 6}));
    EXPECT_TRUE(Query<IGraphicFrameData>(item)->IsGraphicFrame());
}

TEST_F(NewSpline, AFailureGivesNoItemAndLeavesNothing) {
    for (const auto& creator : Creators()) {
        SCOPED_TRACE(creator.first);
        // The first fails at once; the second last, as it can have no children.
        for (const UIDRef& parent : {UIDRef{}, workspace}) {
            ExpectNoChange([&] { EXPECT_EQ(creator.second(parent), UIDRef{}); });
            EXPECT_TRUE(ErrorUtils::HasFailed());
        }
    }
    ExpectNoChange([&] {
        EXPECT_FALSE(utils->CreateRectangleSpline(layer, {0, 0, 1, 1}, kMode, kGroupItemBoss, true, kPasteboard,
                                                  StylePolicy::kByMode));
    });
}

TEST_F(NewSpline, NoItemIsMadeWhereItsPlaceWouldBeBeyondWhatNumbersHold) {
    constexpr auto kInner = CoordinateSpace::Inner();
    const UIDRef group = Group(Rectangle({0, 0, 1, 1}));
    // A local y of 1e308 under this translation would be 2e308, beyond the largest double of about
    // 1.8e308.
    SetMatrix(group, VoMatrix::Translation(0, 1e308));
    ExpectNoChange([&] {
        EXPECT_FALSE(utils->CreateRectangleSplineOfDefaultClass(group, {0, 1e308, 10, 1e308}, kMode, true, kInner));
        EXPECT_FALSE(utils->CreateLineSpline(group, {{0, 1e308}, {10, 1e308}}, kMode, true, kInner));
        // The centre of these bounds is past the largest real.
        EXPECT_FALSE(utils->CreateOvalSpline(layer, {0, 1e308, 10, 1.5e308}, kMode, true, kPasteboard));
        EXPECT_TRUE(ErrorUtils::HasFailed());
    });
    // Large values alone are no reason to refuse: -8e307 + 1e308 is 2e307, which is finite.
    const UIDRef far = utils->CreateOvalSpline(group, {0, -8e307, 10, -8e307 + 1e300}, kMode, true, kInner);
    ASSERT_TRUE(far);
    EXPECT_TRUE((Matrix(far) * Matrix(group)).IsFinite());
}

TEST_F(NewSpline, TooFewPointsAreRefusedButAnEmptyRectangleOnlyReported) {
    ExpectNoChange([&] {
        EXPECT_FALSE(utils->CreateLineSpline(layer, {{1, 1}}, kMode, true, kPasteboard));
        EXPECT_FALSE(utils->CreateSpline(layer, {}, kMode, true, false, kPasteboard));
    });
    ExpectAssertion("A line needs two points");
    ExpectAssertion("empty PathPointList");

    const UIDRef empty = utils->CreateOvalSpline(layer, {5, 5, 5, 5}, kMode, true, kPasteboard);
    ExpectAssertion("CreateOvalSpline: Can't create a spline item with an empty rectangle");
    // With a height of 4 this rectangle is not empty, though it has no width, and no report is
    // expected for it.
    const UIDRef flat = utils->CreateOvalSpline(layer, {5, 5, 5, 9}, kMode, true, kPasteboard);
    EXPECT_THAT(Children(layer), ElementsAre(empty, flat));
}

}  // namespace
