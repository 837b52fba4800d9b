/*
 * Checks how the geometry suite measures and resizes what is selected: items, guides, lines and
 * text. The tests select something, ask the suite for sizes or for what may be changed, and
 * compare that with bounds worked out by hand. Suite gives the interface for the current
 * selection, while LayoutSuite is used where a test also covers an empty one. Resizing goes
 * through Scale, which applies one factor to both directions, to the originals or to copies.
 */
#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/document/IPageLayoutPrefs.h"
#include "host/document/RulerSettings.h"
#include "host/objectmodel/ISession.h"
#include "host/session/WLocaleSetting.h"
#include "pageitems/selection/IGeometrySuite.h"
#include "support/GeometryMatchers.h"
#include "support/SelectionFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GeometrySuite : public SelectionFixture {
protected:
    using Space = Transform::CoordinateSpace;
    static constexpr auto kPath = Geometry::BoundsKind::kPath;
    static constexpr Space kPasteboard = Space::Pasteboard();

    static InterfacePtr<IGeometrySuite> Sizes() { return Suite<IGeometrySuite>(); }

    /// About the left-top corner.
    static ErrorCode Scale(VoReal factor, ActOn target = ActOn::kOriginals) {
        return Sizes()->Resize(kPath, Transform::TransformOrigin::InBounds(kPasteboard, kPath, {0, 0}),
                               {.provided_x = factor, .provided_y = factor}, target);
    }
};

TEST_F(GeometrySuite, OneItemIsMeasuredInItsOwnSpaceAndSeveralInTheirParents) {
    const auto turned = Rectangle({0, 0, 40, 20});
    SetMatrix(turned, VoMatrix::Rotation(90));
    // The stand-off is selected together with the item it belongs to and does not count as a
    // second item, so the selection is still measured in the item's inner space.
    Select({turned, StandOff(turned)});
    EXPECT_EQ(Sizes()->CountItems(), 1);
    EXPECT_EQ(Sizes()->GetSelectionCoordinateSpace(), Space::Inner());
    EXPECT_THAT(Sizes()->GetLocation(kPath, kPasteboard), ElementsAre(Near(VoPoint{40, 20})));
    EXPECT_THAT(Sizes()->GetLocations(kPasteboard, kPath, kPasteboard), ElementsAre(Near(VoPoint{20, 40})));

    Select({turned, Rectangle({0, 0, 5, 7})});
    EXPECT_EQ(Sizes()->GetSelectionCoordinateSpace(), kPasteboard);
    EXPECT_EQ(Sizes()->GetImplicitCoordinateSpace(), Space::Parent());
    // The quarter turn makes the 40 by 20 item 20 wide and 40 high on the pasteboard, where it
    // covers -20 to 0 across. The union with the 5 by 7 item therefore runs from -20, 0 to 5, 40.
    EXPECT_THAT(Sizes()->GetWidth(kPath, kPasteboard), ElementsAre(testing::DoubleEq(20), 5));
    EXPECT_THAT(Sizes()->GetHeight(kPath, kPasteboard), ElementsAre(testing::DoubleEq(40), 7));
    EXPECT_THAT(Sizes()->GetDimension(kPath, kPasteboard).heights, ElementsAre(testing::DoubleEq(40), 7));
    EXPECT_THAT(Sizes()->GetUnionBounds(kPasteboard, kPath), Near(VoRect{-20, 0, 5, 40}));
}

TEST_F(GeometrySuite, TheDefaultSpaceIsThePageForPageRulersOnSinglePages) {
    const auto suite = LayoutSuite<IGeometrySuite>();
    for (const auto origin : {RulerOriginKind::kSpread, RulerOriginKind::kPage, RulerOriginKind::kBinding}) {
        // Out of the six combinations, just one gives the page: rulers that start at the page, on
        // spreads of a single page.
        for (const int32_t pages : {1, 2}) {
            InOneStep([&] {
                Query<ICoordinatePrefs>(workspace)->Set(origin);
                Query<IPageLayoutPrefs>(workspace)->SetPagesPerSpread(pages);
            });
            EXPECT_EQ(suite->GetDefaultCoordinateSpace(),
                      origin == RulerOriginKind::kPage && pages == 1 ? Space::Page() : kPasteboard);
        }
    }
}

TEST_F(GeometrySuite, GuidesHaveASizeOnlyInPairsOfOneOrientation) {
    const auto box = Rectangle({0, 0, 10, 10});
    const UIDRef h1 = HorizontalGuide(1), h2 = HorizontalGuide(2), v1 = VerticalGuide(1), v2 = VerticalGuide(2);
    const auto suite = LayoutSuite<IGeometrySuite>();
    struct Case {
        UIDList items;
        bool andItems = false;
        bool guides = false;
    };
    // Two horizontal guides and two vertical ones each answer yes to a different query. One guide,
    // three, or two with an item answer no to both, while the box alone answers yes to all three.
    for (const auto& [items, andItems, guides] :
         {Case{}, Case{box, true, true}, Case{h1}, Case{v1}, Case{{h1, h2}, true, false}, Case{{v1, v2}, false, true},
          Case{{h1, h2, v1}}, Case{{h1, h2, box}}}) {
        SCOPED_TRACE(testing::PrintToString(items));
        // The empty case comes first and relies on nothing being selected yet, since it makes no
        // selection of its own.
        if (!items.IsEmpty()) Select(items);
        EXPECT_EQ(suite->CanChangeGuidesAndItems(), andItems);
        EXPECT_EQ(suite->CanChangeGuides(), guides);
        EXPECT_EQ(suite->CanChangeItemsWithoutGuides(), items == UIDList(box));
    }
}

TEST_F(GeometrySuite, OnlyOneLineHasALengthToChange) {
    const auto line = Line({0, 0}, {30, 0});
    Select(line);
    EXPECT_TRUE(Sizes()->CanChangeLineLength());
    EXPECT_EQ(Sizes()->GetStrokeLength(kPath), 30);
    EXPECT_TRUE(Sizes()->CanChangeWidth());
    EXPECT_FALSE(Sizes()->CanChangeHeight());
    EXPECT_FALSE(Sizes()->CanChangeWidthAndHeight());
    // Without line information both questions answer no, although a line is selected.
    EXPECT_FALSE(Sizes()->IsSingleLine(nullptr) || Sizes()->IsPoint(nullptr));

    // A line that ends where it starts has no length to change. It counts as a point, which the
    // loop below expects of this item alone.
    const auto dot = Line({5, 5}, {5, 5});
    for (const UIDList& items :
         {UIDList{line, Line({0, 0}, {30, 0})}, UIDList(Rectangle({0, 0, 9, 9})), UIDList(dot)}) {
        Select(items);
        EXPECT_FALSE(Sizes()->CanChangeLineLength());
        const PathLineInfo info = Sizes()->GetLineInfo();
        EXPECT_EQ(Sizes()->IsPoint(&info), items == UIDList(dot));
    }
}

TEST_F(GeometrySuite, AResizedCopyIsSelectedAndRecordedOnce) {
    // Recording must be on before the resize, or there would be no action to count.
    QuerySession<IAutomationManager>()->SetRecording(true);
    const Utils<IRecordedTransformActions> actions;
    const auto item = Rectangle({10, 10, 20, 30});
    // With nothing selected, there is nothing to copy. This counts as success and leaves no undo
    // step or recorded action.
    ExpectNoChange([&] { EXPECT_EQ(LayoutSuite<IGeometrySuite>()->Resize(kPath, {}, {}, ActOn::kCopies), kSuccess); });

    Select(item);
    ExpectUndoable([&] { EXPECT_EQ(Scale(2, ActOn::kCopies), kSuccess); });
    EXPECT_THAT(Bounds(item), Near(VoRect{10, 10, 20, 30}));
    // The original is 10 by 20. Doubled about its corner at 10, 10, the copy is 20 by 40 and ends
    // at 30, 50.
    EXPECT_THAT(Bounds(Selected().First()), Near(VoRect{10, 10, 30, 50}));
    ASSERT_EQ(actions->GetActionCount(), 1);
    // Selecting the copies is the last event within the recorded action, so the resize and the new
    // selection count as one action.
    EXPECT_EQ(actions->QueryAction(0)->GetEventAtoms().back().request->GetTag(), kSelectCopiesRequestTag);

    Undo();
    EXPECT_EQ(Selected(), UIDList(item));
    EXPECT_EQ(actions->GetActionCount(), 0);

    // A factor of 0 is refused after copies were asked for, so neither a copy, a changed selection
    // nor a recorded action may remain.
    ExpectNoChange([&] { EXPECT_NE(Scale(0, ActOn::kCopies), kSuccess); });
    EXPECT_EQ(Selected(), UIDList(item));
    EXPECT_EQ(actions->GetActionCount(), 0);
}

TEST_F(GeometrySuite, TextIsMeasuredByItsFirstFrameButAllItsFramesAreResized) {
    const auto first = TextFrame({0, 0, 40, 20});
    const auto second = TextFrame({50, 0, 60, 10});
    Thread(first, second);
    // The text is selected through the second frame, yet the width below is 40, that of the first
    // frame in the thread. The second is 10 wide.
    SelectText(second);
    EXPECT_EQ(Sizes()->CountItems(), 1);
    EXPECT_THAT(Sizes()->GetWidth(kPath, kPasteboard), ElementsAre(40));
    EXPECT_TRUE(Sizes()->CanChangeWidthAndHeight() && Sizes()->CanChangeLineLength());
    EXPECT_TRUE(Sizes()->CanChangeItemsWithoutGuides());
    EXPECT_EQ(Sizes()->GetStrokeLength(kPath), std::nullopt);

    // Under this setting selected text has no size to measure and nothing to change, but resizing
    // still works on its frames.
    WLocaleSetting::SetLocale({Product::kCopyEditor});
    EXPECT_EQ(Sizes()->CountItems(), 0);
    EXPECT_THAT(Sizes()->GetHeight(kPath, kPasteboard), IsEmpty());
    EXPECT_FALSE(Sizes()->CanChangeWidth() || Sizes()->CanChangeGuides());
    EXPECT_THAT(Sizes()->GetUnionBounds(kPasteboard, kPath), Near(kEmptyRect));
    ExpectUndoable([&] { EXPECT_EQ(Scale(2), kSuccess); });
    // Each frame is scaled about its own corner: the second stays at 50, 0 and grows from 10 by 10
    // to 20 by 20.
    EXPECT_THAT(Bounds(second), Near(VoRect{50, 0, 70, 20}));

    ExpectUndoable([&] { EXPECT_EQ(Scale(2, ActOn::kCopies), kSuccess); });
    ASSERT_EQ(Selected().Length(), 2);
    // The copies start from frames that are already doubled, so the first goes from 80 by 40 to
    // 160 by 80 while its original stays at 80 by 40.
    EXPECT_THAT(Bounds(Selected().First()), Near(VoRect{0, 0, 160, 80}));
    EXPECT_THAT(Bounds(first), Near(VoRect{0, 0, 80, 40}));
}

}  // namespace
