/*
 * Checks what a selection reports about its transformations and what happens when they are
 * changed, for whole items, path points, segments and text. The tests select something, read
 * values through the suite in pasteboard coordinates, then change it and compare bounds, matrices
 * or the selection itself. The shared triangle has a scale of (2, 3) and an offset of (100, 50),
 * so a value taken from the item is easy to tell from a neutral one. Changes mostly run inside
 * ExpectUndoable, and an Undo() after it takes the change back to check the earlier selection.
 */
#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/ISession.h"
#include "host/selection/TextSelection.h"
#include "host/session/WLocaleSetting.h"
#include "pageitems/selection/ITransformSuite.h"
#include "support/GeometryMatchers.h"
#include "support/SelectionFixture.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The constructor body runs after the triangle member is initialised, although that is declared
// further down, so the matrix has an item to go to.
class TransformSuite : public SelectionFixture {
protected:
    static constexpr auto kPasteboard = Transform::CoordinateSpace::Pasteboard();

    /// On the pasteboard it has the corners (100, 50), (100, 80) and (140, 80).
    TransformSuite() { SetMatrix(triangle, {2, 0, 0, 3, 100, 50}); }

    static InterfacePtr<ITransformSuite> Transforms() { return Suite<ITransformSuite>(); }
    // The suite is fetched anew for each move, so the move acts on what is selected at that
    // moment. The offset is in pasteboard units: {10, 0} moves the triangle by 10 and not by 10
    // times its scale of 2.
    static ErrorCode MoveBy(VoPoint offset, ActOn target = ActOn::kOriginals) {
        return Transforms()->TransformSelection(kPasteboard, {}, Transform::TransformValue::TranslateBy(offset),
                                                target);
    }

    // The order of the points matters, as the tests select them by index. Point 2 is (20, 10),
    // which lands at 2 * 20 + 100 = 140 and 3 * 10 + 50 = 80.
    const UIDRef triangle = Polygon({{0, 0}, {0, 10}, {20, 10}});
};

TEST_F(TransformSuite, WholeItemsAreReadAndChanged) {
    const auto turned = Rectangle({0, 0, 10, 10});
    SetMatrix(turned, VoMatrix::Rotation(-30));
    Select({triangle, turned});
    const auto suite = Transforms();
    EXPECT_EQ(suite->CountItems(), 2);
    // Values come in the order of selection, triangle first. The second item gets a tolerance
    // because its scale has to be worked out from a rotated matrix.
    EXPECT_THAT(suite->GetXScales(kPasteboard), ElementsAre(2, DoubleNear(1, 1e-9)));
    EXPECT_THAT(suite->GetYScales(kPasteboard), ElementsAre(3, DoubleNear(1, 1e-9)));
    // The angle is reported with the opposite sign to the one given to VoMatrix::Rotation, so -30
    // is read as 30.
    EXPECT_THAT(suite->GetRotationAngles(kPasteboard), ElementsAre(0, DoubleNear(30, 1e-9)));
    EXPECT_THAT(suite->GetSkewAngles(kPasteboard), ElementsAre(0, DoubleNear(0, 1e-9)));
    EXPECT_THAT(suite->GetXTranslations(kPasteboard), ElementsAre(100, 0));
    EXPECT_THAT(suite->GetYTranslations(kPasteboard), ElementsAre(50, 0));
    // Both queries must depend on the mask: with the same selection, kAll is accepted and 64 is
    // refused.
    for (const auto mask : {TransformMask::kAll, TransformMask{64}}) {
        EXPECT_EQ(suite->CanTransform(kPasteboard, mask), mask == TransformMask::kAll);
        EXPECT_EQ(suite->CanTransformUnlocked(kPasteboard, mask), mask == TransformMask::kAll);
    }

    ExpectUndoable([&] { EXPECT_EQ(MoveBy({1, 2}), kSuccess); });
    ASSERT_TRUE(suite->CanRedefineScaling() && suite->CanClearTransformations(kPasteboard));
    // Redefining makes the present size count as scale 1 without changing what is seen. The bounds
    // are still the moved ones: (100, 50, 140, 80) shifted by (1, 2) is (101, 52, 141, 82).
    ExpectUndoable([&] { EXPECT_EQ(suite->RedefineScaling(), kSuccess); });
    EXPECT_THAT(suite->GetScales(kPasteboard), testing::Each(Near(VoPoint{1, 1})));
    EXPECT_THAT(Bounds(triangle), Near(VoRect{101, 52, 141, 82}));
    ExpectUndoable([&] { EXPECT_EQ(suite->ClearTransformations(kPasteboard), kSuccess); });
    // The offset is taken out before comparing, so only rotation, scale and skew have to be back
    // at their neutral values.
    EXPECT_THAT(Matrix(turned).TranslateTo(0, 0), Near(VoMatrix{}));
}

TEST_F(TransformSuite, PointsCountOnlyInTheirMode) {
    SelectPoints(triangle, {PointSelector::Anchor(0, 2)});
    const auto suite = Transforms();
    // A point has no scale of its own, so (1, 1) is expected and not the (2, 3) of its item.
    EXPECT_THAT(suite->GetScales(kPasteboard), ElementsAre(VoPoint{1, 1}));
    // The position is expected on the pasteboard although inner coordinates are asked for, where
    // the point would be (20, 10).
    EXPECT_THAT(suite->GetTranslations(Transform::CoordinateSpace::Inner()), ElementsAre(VoPoint{140, 80}));
    EXPECT_FALSE(suite->CanRedefineScaling() || suite->CanClearTransformations(kPasteboard));
    ExpectUndoable([&] { EXPECT_EQ(MoveBy({10, 0}), kSuccess); });
    // Just the right edge goes from 140 to 150, since the two points on the left are not selected.
    EXPECT_THAT(Bounds(triangle), Near(VoRect{100, 50, 150, 80}));

    SelectPoints(triangle, {PointSelector::Segment(0, 0), PointSelector::Segment(0, 1)});
    // (100, 80) is the second point, where the two segments meet.
    EXPECT_THAT(suite->GetTranslations(kPasteboard), ElementsAre(VoPoint{100, 80}));
    SelectPoints(triangle, {PointSelector::Anchor(0, 0), PointSelector::Anchor(0, 1)});
    // Two separate anchors have no single position to report, and the result is one zero point,
    // not an empty list.
    EXPECT_THAT(suite->GetTranslations(kPasteboard), ElementsAre(VoPoint{0, 0}));

    // The points stay selected. The mode alone makes the suite read and move the whole item, so
    // the left edge now moves too, from 100 to 110.
    Suite<IPathSelection>()->SetSelectionMode(PathSelectionMode::kWholeItems);
    EXPECT_THAT(suite->GetScales(kPasteboard), ElementsAre(VoPoint{2, 3}));
    MoveBy({10, 0});
    EXPECT_THAT(Bounds(triangle), Near(VoRect{110, 50, 160, 80}));
}

TEST_F(TransformSuite, ATransformedCopyIsSelectedAndCanBeRepeated) {
    // Recording is turned on before the move, so that the action list has something to show for
    // it.
    QuerySession<IAutomationManager>()->SetRecording(true);
    const Utils<IRecordedTransformActions> actions;
    Select(triangle);
    EXPECT_FALSE(Transforms()->CanTransformAgain());
    ExpectUndoable([&] { EXPECT_EQ(MoveBy({10, 0}, ActOn::kCopies), kSuccess); });
    EXPECT_THAT(Bounds(triangle), Near(VoRect{100, 50, 140, 80}));
    EXPECT_THAT(Bounds(Selected().First()), Near(VoRect{110, 50, 150, 80}));
    EXPECT_TRUE(Transforms()->CanTransformAgain());
    // One action covers both the copying and the selecting of the copy, whose request is its last
    // event. The test stops here on another count, since the next line reads action 0.
    ASSERT_EQ(actions->GetActionCount(), 1);
    EXPECT_EQ(actions->QueryAction(0)->GetEventAtoms().back().request->GetTag(), kSelectCopiesRequestTag);
    Undo();
    EXPECT_EQ(Selected(), UIDList(triangle));
    // Undoing takes back the repeatable transformation along with the copy and the selection.
    EXPECT_FALSE(Transforms()->CanTransformAgain());
}

TEST_F(TransformSuite, ACopiedSegmentMovesAloneWithItsPointsSelected) {
    SelectPoints(triangle, {PointSelector::Segment(0, 1)});
    ExpectUndoable([&] { EXPECT_EQ(MoveBy({0, 5}, ActOn::kCopies), kSuccess); });
    const UIDRef copy = Selected().First();
    // The segment joins (100, 80) and (140, 80). Moved down by 5 it lies at y = 85, so the box of
    // the copy has no height.
    EXPECT_THAT(Bounds(copy), Near(VoRect{100, 85, 140, 85}));
    EXPECT_THAT(Bounds(triangle), Near(VoRect{100, 50, 140, 80}));
    EXPECT_EQ(Suite<IPathSelection>()->GetItemList(), UIDList(copy));
    Undo();
    EXPECT_THAT(Suite<IPathSelection>()->GetSelectedComponents(triangle), ElementsAre(PointSelector::Segment(0, 1)));
}

TEST_F(TransformSuite, WithNothingToCopyTheOriginalStays) {
    // An anchor that is selected without a segment, since it had none at the time.
    const auto path = Query<IPathGeometry>(triangle);
    // The triangle's own path has index 0, so the new one is path 1. With one point it has no
    // segment yet.
    InOneStep([&] { path->AppendPoint(path->AddPath(), VoPathPoint({5, 5})); });
    SelectPoints(triangle, {PointSelector::Anchor(1, 0)});
    // A second point gives the path a segment after the selection was made, so the selection still
    // holds the anchor alone.
    InOneStep([&] { path->AppendPoint(1, VoPathPoint({9, 9})); });
    // The call has to fail without leaving an empty copy behind or changing the selection.
    ExpectNoChange([&] { EXPECT_EQ(MoveBy({0, 5}, ActOn::kCopies), kFailure); });
    ExpectAssertion("only anchor points");
    EXPECT_EQ(Selected(), UIDList(triangle));
}

TEST_F(TransformSuite, InlineItemsAndTheCopyEditorAreNotOfferedTransforms) {
    // The suite is fetched once and asked again after each change, so its answers must follow the
    // current selection and locale.
    const auto suite = LayoutSuite<ITransformSuite>();
    EXPECT_TRUE(suite->AllowsTransformForLocale());
    Select(Anchor(Rectangle({0, 0, 5, 5}), TextFrame({0, 0, 50, 50})));
    EXPECT_FALSE(suite->AllowsTransformForLocale());
    Select(triangle);
    EXPECT_TRUE(suite->AllowsTransformForLocale());
    // The triangle is still selected, so the different answer comes from the locale alone.
    WLocaleSetting::SetLocale({Product::kAny});
    EXPECT_FALSE(suite->AllowsTransformForLocale());
}

TEST_F(TransformSuite, TextIsReadByItsFirstFrameButAllItsFramesAreTransformed) {
    const auto second = TextFrame({0, 0, 10, 10});
    // The triangle becomes the first frame of the story and the rectangular frame the second. The
    // text is selected in the second, yet the scale read below is (2, 3), that of the triangle.
    Thread(AddText(triangle), second);
    SelectText(second);
    const auto suite = Transforms();
    EXPECT_THAT(suite->GetScales(kPasteboard), ElementsAre(VoPoint{2, 3}));
    EXPECT_TRUE(suite->CanTransform(kPasteboard, TransformMask::kAll));
    EXPECT_FALSE(suite->AllowsTransformForLocale() || suite->CanTransformAgain());
    ExpectUndoable([&] { EXPECT_EQ(suite->ClearTransformations(kPasteboard), kSuccess); });
    EXPECT_THAT(suite->GetScales(kPasteboard), ElementsAre(VoPoint{1, 1}));

    // Under this locale reading finds no frame and RedefineScaling does nothing while returning
    // kSuccess, but moving must still reach the frames.
    WLocaleSetting::SetLocale({Product::kAny});
    EXPECT_THAT(suite->GetXScales(kPasteboard), IsEmpty());
    EXPECT_FALSE(suite->CanTransform(kPasteboard, TransformMask::kMove));
    ExpectNoChange([&] { EXPECT_EQ(suite->RedefineScaling(), kSuccess); });
    ExpectAssertion("GoodFrame");
    ExpectUndoable([&] { EXPECT_EQ(MoveBy({5, 0}), kSuccess); });
    ExpectUndoable([&] { EXPECT_EQ(MoveBy({5, 0}, ActOn::kCopies), kSuccess); });
    // The first move took the frame from 0..10 to 5..15. The second one moved copies, so this
    // frame stays there and its copy is at 10..20.
    EXPECT_THAT(Bounds(second), Near(VoRect{5, 0, 15, 10}));
    EXPECT_THAT(Bounds(Selected().Last()), Near(VoRect{10, 0, 20, 10}));
    Undo();
    // The copies were selected as items, and undoing has to bring the text selection back.
    EXPECT_TRUE(Suite<ITextTarget>());
}

}  // namespace
