/*
 * Checks how clicks, selection states, marks and outlines work on a tree of nested flex
 * containers. HitWalk replaces the host's hit testing, so a test states with PointAt what lies
 * under the pointer instead of working out coordinates. The tree has a root with two containers,
 * left and right, each with one leaf, and an outsider lies beside it. ClickOn passes the current
 * selection along, which makes the result of a click depend on the clicks before it.
 */
#include "drawing/RecordingPort.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/selection/ISelectionHitUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/flexlayout/IFlexSelectionUtils.h"
#include "selection/PathSelectionModeUtils.h"
#include "support/FlexFixture.h"
#include "support/GeometryMatchers.h"
#include "support/TestView.h"

namespace {

using testing::ElementsAre;
using Kind = FlexTreeEntry::Kind;

/// Walks inwards through the items under the pointer.
struct HitWalk : CVoUnknown<ISelectionHitUtils> {
    using CVoUnknown::CVoUnknown;

    // Answers with the entry after the given item, so the list must run from the outermost item to
    // the innermost: in root, left, leftLeaf the item after left, at 1, is leftLeaf, at 2.
    InterfacePtr<IGeometry> QueryNextHitItem(const Click&, const IGeometry* item) const override {
        return Query<IGeometry>(underPointer.GetRef(underPointer.Location(GetUID(item)) + 1));
    }
    bool TestItemGeometry(const IGeometry&) const override { return true; }
    bool IsTooSmallForHandles(const IShape*, const VoMatrix&) const override { return false; }
    // Keeps the items of the latest call only, so a test that finds a full list knows that they
    // came together.
    void NoteItemsLaidOut(IVoUnknown&, const UIDList& items) override { laidOut = items; }

    UIDList underPointer;
    UIDList laidOut;
};

DEFINE_HOST_IMPLEMENTATION(HitWalk);

// Puts HitWalk in place of the interface on the utilities boss. The casts from ISelectionHitUtils
// to HitWalk in this code depend on it.
const BossTable kBosses{AddTo(kUtilsBoss, {{IID_ISELECTIONHITUTILS, "HitWalk"_impl}})};

class FlexSelection : public FlexFixture {
protected:
    static void PointAt(const UIDList& items) {
        static_cast<HitWalk&>(*Utils<ISelectionHitUtils>()).underPointer = items;
    }

    bool ClickOn(const UIDRef& item, SelectionAction action) const {
        return utils->SelectHitItemInFlexTree(item.FindBoss(), action, click, LayoutSuite<ILayoutSelection>(),
                                              Selected());
    }

    // Members are initialized in the order of declaration, so a parent has to stand before its
    // children, and the view before the click that refers to it.
    const UIDRef root = Container({0, 0, 100, 100});
    const UIDRef left = Container({0, 0, 10, 10}, {}, root);
    const UIDRef leftLeaf = Child(left, 10, 10);
    const UIDRef right = Container({0, 0, 10, 10}, {}, root);
    const UIDRef rightLeaf = Child(right, 10, 10);
    const UIDRef outsider = Rectangle({200, 200, 210, 220});

    const Utils<IFlexSelectionUtils> utils;
    const InterfacePtr<TestView> view = TestView::Showing(spread);
    const Click click{view};
};

TEST_F(FlexSelection, EachClickGoesOneLevelDeeperOrAcross) {
    PointAt({root, left, leftLeaf});
    // One rule fits the rows: find the deepest item on the way to the hit that is selected or
    // holds a selected item, then go one level further in. With rightLeaf selected that item is
    // root, hence left. With outsider selected there is none, and the answer is root itself.
    const std::pair<UIDList, UIDRef> cases[] = {
        {root, left},      {left, leftLeaf},      {leftLeaf, leftLeaf}, {right, left},
        {rightLeaf, left}, {{root, right}, left}, {outsider, root},
    };
    for (const auto& [selection, meant] : cases) {
        // The call rewrites both members of the hit, so each row needs a fresh one.
        IFlexSelectionUtils::Hit hit{Query<IGeometry>(leftLeaf), Query<IGeometry>(outsider)};
        EXPECT_TRUE(utils->ResolveHitItemInFlexTree(click, selection, hit));
        EXPECT_EQ(GetUIDRef(hit.item), meant) << testing::PrintToString(selection);
        EXPECT_FALSE(hit.otherItem);
    }

    IFlexSelectionUtils::Hit inside{Query<IGeometry>(leftLeaf)}, outside{Query<IGeometry>(outsider)};
    // With nothing selected the item that was hit stays as it is.
    EXPECT_TRUE(utils->ResolveHitItemInFlexTree(click, {}, inside));
    EXPECT_EQ(GetUIDRef(inside.item), leftLeaf);
    EXPECT_FALSE(utils->ResolveHitItemInFlexTree(click, root, outside));
}

TEST_F(FlexSelection, ClicksSelectExtendAndDeselect) {
    PointAt({root, left, leftLeaf});
    // Root is clicked each time; the growing selection is what moves the result inwards.
    for (const UIDRef expected : {root, left, leftLeaf}) {
        EXPECT_TRUE(ClickOn(root, SelectionAction::kReplace));
        EXPECT_EQ(Selected(), UIDList(expected));
    }
    // The innermost item is already selected, so there is nothing left to change.
    EXPECT_FALSE(ClickOn(root, SelectionAction::kReplace));

    EXPECT_TRUE(ClickOn(outsider, SelectionAction::kAdd));
    EXPECT_EQ(Selected(), UIDList({leftLeaf, outsider}));
    // The click resolves to leftLeaf, which is selected already, so adding takes it out and leaves
    // outsider.
    EXPECT_TRUE(ClickOn(root, SelectionAction::kAdd));
    EXPECT_EQ(Selected(), UIDList(outsider));
    EXPECT_FALSE(ClickOn(spread, SelectionAction::kReplace));
}

TEST_F(FlexSelection, TheStateSaysHowNearTheSelectionIs) {
    const auto states = [&] {
        std::vector<int> found;
        for (const UIDRef item : {root, left, leftLeaf, right, outsider}) {
            // Compared as numbers, so the expectations below depend on the order of the
            // enumerators.
            found.push_back(static_cast<int>(utils->GetFlexSelectionState(Query<IHierarchy>(item), view)));
        }
        return found;
    };
    Select(outsider);
    EXPECT_THAT(states(), ElementsAre(1, 0, 0, 0, 1));
    Select(left);
    EXPECT_THAT(states(), ElementsAre(2, 1, 1, 0, 1));
    Select(leftLeaf);
    EXPECT_THAT(states(), ElementsAre(0, 2, 1, 0, 1));
    // The same item gave 0 with the view. Without a view it counts as selected.
    EXPECT_EQ(utils->GetFlexSelectionState(Query<IHierarchy>(right), nullptr), FlexSelectionState::kSelected);
}

TEST_F(FlexSelection, MarksSkipTheParentsOfSelectedItems) {
    Select(leftLeaf);
    const auto selection = Utils<IActiveSelectionUtils>()->QueryActiveSelection();
    // Left is missing because the selected leaf lies in it; its sibling right is still marked as a
    // child.
    EXPECT_THAT(utils->ComputeFlexTreeSelection(root, selection),
                ElementsAre(FlexTreeEntry{root, Kind::kItem}, FlexTreeEntry{right, Kind::kChild}));

    const auto refuse = [](const IGeometry&) { return false; };
    // The refusing test does not remove the item, it is listed as tested. Once paths are selected,
    // the same call lists it as a plain item.
    EXPECT_THAT(utils->ComputeFlexTreeSelection(outsider, selection, refuse),
                ElementsAre(FlexTreeEntry{outsider, Kind::kTestedItem}));
    SelectPaths(leftLeaf);
    EXPECT_THAT(utils->ComputeFlexTreeSelection(outsider, selection, refuse),
                ElementsAre(FlexTreeEntry{outsider, Kind::kItem}));
}

TEST_F(FlexSelection, OnlySeveralSelectedItemsNeedTheResolver) {
    const auto find = [&](const UIDList& selection, const UIDRef& resolved) {
        return GetUIDRef(utils->QuerySelectionGeometryInFlexTree(
            Query<IHierarchy>(root), click, selection, [&](const Click&) { return Query<IGeometry>(resolved); }));
    };
    // The resolver would answer right here, so getting left shows that a single selected item is
    // returned without asking it.
    EXPECT_EQ(find(left, right), left);
    EXPECT_EQ(find({left, right}, right), right);
    // If the resolver finds nothing, the first selected item is taken.
    EXPECT_EQ(find({left, right}, {}), left);
    EXPECT_FALSE(find(outsider, right));
}

TEST_F(FlexSelection, AHitTestAnswersTheChildThatHoldsTheHit) {
    PathSelectionModeUtils& host = PathSelectionModeUtils::Get();
    const std::pair<UIDList, UIDRef> cases[] = {
        {{leftLeaf, right}, left}, {right, right}, {outsider, outsider}, {UIDList(), UIDRef()}};
    for (const auto& [hits, expected] : cases) {
        host.hits = hits;
        EXPECT_EQ(GetUIDRef(utils->HitTestFlexChildren(click, root.FindBoss())), expected);
        // The children are offered last to first, whatever the hits are. A hit on a leaf is
        // answered with the child that contains it.
        EXPECT_EQ(host.hitTested, UIDList({right, left}));
    }
}

TEST_F(FlexSelection, TheCurrentViewHearsOfEverythingThatWasLaidOut) {
    PathSelectionModeUtils::Get().currentView = view;
    // Writing the record of one leaf lays out the whole tree, the other branch included.
    SetContentAttrs(leftLeaf, {});
    EXPECT_EQ(static_cast<HitWalk&>(*Utils<ISelectionHitUtils>()).laidOut,
              UIDList({root, leftLeaf, left, rightLeaf, right}));
}

TEST_F(FlexSelection, TheOutlineIsDashedAtTheZoomAndInvertedForGraphics) {
    const RGBColor color{0.25, 0.5, 1};
    const UIDRef tinted =
        LayerOf(spread, AddLayer({.color = Utils<ISwatchUtils>()->CreateColorSwatch(database, color)}));
    const UIDRef shape = Rectangle({200, 200, 210, 220}, tinted);
    const UIDRef image = Graphic(Frame({0, 0, 10, 10}, tinted), {0, 0, 10, 10});
    SetMatrix(shape, {3, 0, 0, 1, 5, 0});
    const auto port = RecordingPort::Create();
    port->SetTransform({2, 0, 0, 2, 0, 0});
    GraphicsData graphics = port->Graphics();
    for (const UIDRef item : {shape, image}) {
        utils->DrawDashedItemOutline(&graphics, item, item.FindBoss(), Query<IHierarchy>(item));
    }

    const Picture& marks = port->GetPicture();
    ASSERT_EQ(marks.size(), 2);
    // The matrix turns x from 200 to 210 into 3x + 5, which is 605 to 635, and the port doubles
    // that to 1210 to 1270. The height is merely doubled, from 200 to 220 into 400 to 440.
    EXPECT_THAT(marks[0].path.ControlBounds(), Near(VoRect{1210, 400, 1270, 440}));
    EXPECT_THAT(marks[0].dash, ElementsAre(1, 2));
    EXPECT_EQ(marks[0].lineWidth, 0);
    EXPECT_EQ(marks[0].color, color);
    // Each part of the layer color is taken from 1: 1 - 0.25, 1 - 0.5 and 1 - 1.
    EXPECT_EQ(marks[1].color, (RGBColor{0.75, 0.5, 0}));
    EXPECT_EQ(port->SavedStateCount(), 0);
}

}  // namespace
