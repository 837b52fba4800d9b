/*
 * Checks the positions and sizes that a layout pass gives to containers and their children, and
 * when such a pass runs. The tests change a child, its attributes or its container, let the
 * enclosing step end, and compare the resulting boxes. Plain rows have no padding or gap, which
 * keeps the arithmetic short; default containers hug their content with a padding of 12 and a gap
 * of 20. Later tests cover strokes, nesting, transformations, locked children and the number of
 * passes per batch. Session switches and a table of pending containers are shared state, so the
 * tests also look at what a step leaves behind there.
 */
#include "document/Documents.h"
#include "host/attributes/AttributeIDs.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/document/ISpreadList.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IHierarchy.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "pageitems/flexlayout/IFlexInvalidationTable.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutYogaUtils.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/state/Locks.h"
#include "selection/PathSelectionModeUtils.h"
#include "session/FlexRecorders.h"
#include "session/SessionFacilities.h"
#include "support/FlexFixture.h"
#include "support/GeometryMatchers.h"
#include "support/TestView.h"

namespace {

using enum FlexSizeMode;

// Supplies the pair of children that many tests start from, and ways to resize an item, run a pass
// directly and count passes. Expected boxes in the tests are left, top, right, bottom.
class LayoutPass : public FlexFixture {
protected:
    // Changes one field in a copy of the base, so calls can be nested to change several. The
    // type_identity_t keeps the value out of template deduction: the member pointer alone fixes
    // the type, and the value converts to it.
    template <class Field>
    static FlexContainerAttrs With(Field FlexContainerAttrs::*field, std::type_identity_t<Field> value,
                                   FlexContainerAttrs base = kPlainRow) {
        base.*field = value;
        return base;
    }

    /// 200 by 100 at the origin, with children of 20 by 10 and 60 by 30.
    UIDRef Pair() {
        const UIDRef container = Container({0, 0, 200, 100}, kPlainRow);
        Child(container, 20, 10);
        Child(container, 60, 30);
        return container;
    }

    static void Resize(const UIDRef& item, const VoRect& bounds) {
        EXPECT_EQ(
            Utils<Facade::IGeometryFacade>()->ApplyBoundsCommand(item, {}, Geometry::BoundsKind::kStroke, {bounds}),
            kSuccess);
    }

    // Starts a pass without any change before it, which lets a test show that a second pass finds
    // nothing left to do.
    static void Run(const UIDRef& container) {
        InOneStep([&] { Utils<IFlexLayoutYogaUtils>()->RunFlexLayout(Query<IHierarchy>(container)); });
    }

    /// Each pass logs one event while something in a transformed container is selected.
    static std::size_t CountPasses(const std::function<void()>& action) {
        auto& events = SessionFacilities::Current().usage.featureEvents;
        // Events logged while the test was being set up must not count.
        events.clear();
        action();
        return events.size();
    }
};

using Attrs = FlexContainerAttrs;

TEST_F(LayoutPass, DirectionsAndPaddings) {
    const UIDRef container = Pair();
    // All six distances differ, so that a swapped side or gap shows up in the numbers. Fixed modes
    // keep the container at 200 by 100.
    Attrs attributes{.heightMode = kFixed,
                     .widthMode = kFixed,
                     .paddingTop = 1,
                     .paddingRight = 2,
                     .paddingBottom = 3,
                     .paddingLeft = 4,
                     .rowGap = 5,
                     .columnGap = 7};
    const std::pair<FlexDirection, std::vector<VoRect>> cases[] = {
        {FlexDirection::kRow, {{4, 1, 24, 11}, {31, 1, 91, 31}}},
        {FlexDirection::kRowReverse, {{178, 1, 198, 11}, {111, 1, 171, 31}}},
        {FlexDirection::kColumn, {{4, 1, 24, 11}, {4, 16, 64, 46}}},
        {FlexDirection::kColumnReverse, {{4, 87, 24, 97}, {4, 52, 64, 82}}},
    };
    for (const auto& [direction, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(direction));
        attributes.direction = direction;
        // The attributes object is reused, so only the direction differs from one case to the
        // next.
        EXPECT_EQ(ExpectUndoable([&] { SetContainerAttrs(container, attributes); }), "kSetFlexAttributes");
        ExpectLayout(container, expected);
    }
}

TEST_F(LayoutPass, Justifications) {
    const UIDRef container = Pair();
    using enum FlexJustification;
    // The children take 80 of 200 and leave 120. Space around gives each child 60, half on either
    // side, hence 30 and 30 + 20 + 60 = 110; space evenly makes three gaps of 40. The value 6,
    // which has no name here, behaves like the start.
    const std::tuple<FlexJustification, VoReal, VoReal> cases[] = {
        {kCenter, 60, 80},       {kEnd, 120, 140},        {kSpaceBetween, 0, 140},
        {kSpaceAround, 30, 110}, {kSpaceEvenly, 40, 100}, {FlexJustification{6}, 0, 20}};
    for (const auto& [justification, first, second] : cases) {
        SCOPED_TRACE(static_cast<int>(justification));
        SetContainerAttrs(container, With(&Attrs::justification, justification));
        ExpectLayout(container, {{first, 0, first + 20, 10}, {second, 0, second + 60, 30}});
    }
}

TEST_F(LayoutPass, AlignmentsOfItems) {
    const UIDRef container = Pair();
    using enum FlexAlignItems;
    // In a height of 100 the children have 90 and 70 to spare. For the baseline their bottom edges
    // are lined up, so the one 10 high moves down by 20. Stretch does not enlarge children whose
    // height is not set to fill.
    const std::tuple<FlexAlignItems, VoReal, VoReal> cases[] = {
        {kEnd, 90, 70},     {kNormal, 0, 0},    {kCenter, 45, 35},  {kStretch, 0, 0},   {kBaseline, 20, 0},
        {kLineStart, 0, 0}, {kLineEnd, 90, 70}, {kSelfStart, 0, 0}, {kSelfEnd, 90, 70}, {FlexAlignItems{0}, 0, 0}};
    for (const auto& [alignment, first, second] : cases) {
        SCOPED_TRACE(static_cast<int>(alignment));
        SetContainerAttrs(container, With(&Attrs::alignItems, alignment));
        ExpectLayout(container, {{0, first, 20, first + 10}, {20, second, 80, second + 30}});
    }
}

TEST_F(LayoutPass, WrappedLines) {
    const UIDRef container = Pair();
    // At a width of 70 the children need 80. Without wrapping they stay on one line, at full size,
    // and the second one runs past the edge.
    Resize(container, {0, 0, 70, 100});
    ExpectLayout(container, {{0, 0, 20, 10}, {20, 0, 80, 30}});
    // Reversed wrapping stacks the lines from the bottom: the first child ends at 100 and the
    // second sits above it.
    SetContainerAttrs(container, With(&Attrs::wrap, FlexWrap::kWrapReverse));
    ExpectLayout(container, {{0, 90, 20, 100}, {0, 60, 60, 90}});

    using enum FlexAlignContent;
    // The lines are 10 and 30 high and leave 60 of 100. Stretch adds 30 to each line, so the
    // second starts at 40; space around puts 15 before and after each line, giving 15 and 15 + 10
    // + 30 = 55.
    const std::tuple<FlexAlignContent, VoReal, VoReal> cases[] = {
        {kStart, 0, 10},        {kCenter, 30, 40},      {kEnd, 60, 70},        {kStretch, 0, 40},
        {kSpaceBetween, 0, 70}, {kSpaceAround, 15, 55}, {kSpaceEvenly, 20, 50}};
    for (const auto& [alignment, first, second] : cases) {
        SCOPED_TRACE(static_cast<int>(alignment));
        SetContainerAttrs(container, With(&Attrs::alignContent, alignment, With(&Attrs::wrap, FlexWrap::kWrap)));
        ExpectLayout(container, {{0, first, 20, first + 10}, {0, second, 60, second + 30}});
    }
}

TEST_F(LayoutPass, SizeModesOfChildren) {
    const UIDRef container = Pair();
    const UIDRef first = Children(container)[0];
    for (const FlexSizeMode mode : {kHug, kMin, kMax}) {
        SetContentAttrs(first, {mode, mode});
        // Hug and min keep the child at 20 by 10. With max it keeps that size too but no longer
        // takes up room in the row, so its sibling starts at 0 and overlaps it.
        ExpectLayout(container, {{0, 0, 20, 10}, {mode == kMax ? 0. : 20., 0, mode == kMax ? 60. : 80., 30}});
    }
    ExpectUndoable([&] { SetContentAttrs(first, {kFill, kFill}); });
    // Filling takes what the sibling leaves, 200 - 60 = 140, and the whole height across the row.
    // As a column the roles change: 100 - 30 = 70 high and 200 wide.
    ExpectLayout(container, {{0, 0, 140, 100}, {140, 0, 200, 30}});
    SetContainerAttrs(container, With(&Attrs::direction, FlexDirection::kColumn));
    ExpectLayout(container, {{0, 0, 200, 70}, {0, 70, 60, 100}});
}

TEST_F(LayoutPass, HuggingFollowsEveryChangeWithinItsStep) {
    const UIDRef container = Container({10, 20, 300, 300});
    // A container without children has nothing to hug, so it keeps the size it was created with.
    EXPECT_THAT(Bounds(container), Near(VoRect{10, 20, 300, 300}));
    const UIDRef first = Child(container, 20, 10);
    UIDRef second;
    ExpectUndoable([&] { second = Child(container, 60, 30); });
    // Padding puts the first child at 10 + 12 = 22 and 20 + 12 = 32. It ends at 42, and the gap of
    // 20 puts the next one at 62.
    ExpectLayout(container, {{22, 32, 42, 42}, {62, 32, 122, 62}});
    EXPECT_THAT(Bounds(container), Near(VoRect{10, 20, 134, 74}));

    ExpectUndoable([&] { Resize(first, {0, 0, 40, 50}); });
    // The width is 12 + 40 + 20 + 60 + 12 = 144 and the height 12 + 50 + 12 = 74, both added to
    // the unmoved corner at 10, 20.
    EXPECT_THAT(Bounds(container), Near(VoRect{10, 20, 154, 94}));
    ExpectUndoable([&] { InOneStep([&] { Query<IHierarchy>(container)->MoveChild(Query<IHierarchy>(second), 0); }); });
    ExpectLayout(container, {{22, 32, 82, 62}, {102, 32, 142, 82}});

    // Removing and adding in one step moves the child to the layer, and the container must shrink
    // around the 40 by 50 child that is left.
    InOneStep([&] {
        Utils<IHierarchyUtils>()->RemoveFromHierarchy(second);
        Utils<IHierarchyUtils>()->AddToHierarchy(second, layer.uid);
    });
    EXPECT_THAT(Bounds(container), Near(VoRect{10, 20, 74, 94}));
    // Brings the second child back, so that deleting the first one leaves something to hug.
    Undo();
    ExpectUndoable([&] { NewCommand(kDeleteCmdBoss, first).Process(); });
    EXPECT_THAT(Bounds(container), Near(VoRect{10, 20, 94, 74}));
    ExpectNoChange([&] { Run(container); });

    // The resize marks the container for layout and the same step then deletes it. Its entry must
    // not outlive the step.
    InOneStep([&] {
        Resize(second, {0, 0, 5, 5});
        NewCommand(kDeleteCmdBoss, container).Process();
    });
    EXPECT_FALSE(QuerySession<IFlexInvalidationTable>()->HasEntries());
}

TEST_F(LayoutPass, EveryKindOfChangeIsHeard) {
    const auto first = [&](const UIDRef& container) { return Children(container)[0]; };
    // These changes go straight through the interfaces, so the layout has to notice each of them
    // without being asked for by a command.
    const std::pair<std::function<void(const UIDRef&)>, std::vector<VoRect>> cases[] = {
        {[&](const UIDRef& container) {
             // Moving a child does not stick: the pass puts it back in its place in the row.
             Query<ITransform>(first(container))->SetInnerToParentMatrix({1, 0, 0, 1, 50, 50});
         },
         {{0, 0, 20, 10}, {20, 0, 80, 30}}},
        {[&](const UIDRef& container) {
             Utils<IPathUtils>()->MakeRectanglePath(Query<IPathGeometry>(first(container)), {0, 0, 40, 10});
         },
         {{0, 0, 40, 10}, {40, 0, 100, 30}}},
        {[&](const UIDRef& container) {
             Query<IFlexLayoutContentAttributes>(first(container))->SetAttributes({kFixed, kFill});
         },
         {{0, 0, 140, 10}, {140, 0, 200, 30}}},
        {[&](const UIDRef& container) {
             Query<IFlexLayoutContainerAttributes>(container)->SetAttributes(
                 With(&Attrs::justification, FlexJustification::kEnd));
         },
         {{120, 0, 140, 10}, {140, 0, 200, 30}}},
    };
    for (const auto& [change, expected] : cases) {
        // A fresh pair for each change keeps the cases from building on one another.
        const UIDRef container = Pair();
        ExpectUndoable([&] { InOneStep([&] { change(container); }); });
        ExpectLayout(container, expected);
    }
}

TEST_F(LayoutPass, AStrokeWidensThePaddingAndOnlyTheHuggingSideChanges) {
    const UIDRef container = Container({0, 0, 200, 100}, With(&Attrs::widthMode, kHug));
    Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, 4.0)}, container);
    Child(container, 20, 10);
    ExpectLayout(container, {{0, 0, 20, 10}});
    // A weight of 4 reaches 2 beyond the path on each side. The width hugs to 2 + 20 + 2, from -2
    // to 22, while the fixed height still spans the path of 100 and its stroke.
    EXPECT_THAT(StrokeBounds(container), Near(VoRect{-2, -2, 22, 102}));
}

TEST_F(LayoutPass, NestedContainersAreOneTree) {
    const UIDRef outer = Container({0, 0, 10, 10});
    Child(outer, 20, 10);
    const UIDRef inner = Container({0, 0, 10, 10}, {.direction = FlexDirection::kColumn}, outer);
    Child(inner, 30, 10);
    Child(inner, 10, 10);
    // The inner container starts at 52, 12, after the first child and the gap, and its own padding
    // adds 12 each way. In its column the second child follows at 34 + 20 = 54.
    ExpectLayout(inner, {{64, 24, 94, 34}, {64, 54, 74, 64}});
    // The inner size is 12 + 30 + 12 = 54 by 12 + 10 + 20 + 10 + 12 = 64. The outer one hugs that
    // result, so both must be solved together.
    ExpectLayout(outer, {{12, 12, 32, 22}, {52, 12, 106, 76}});
    EXPECT_THAT(Bounds(outer), Near(VoRect{0, 0, 118, 88}));
}

TEST_F(LayoutPass, TransformedRoots) {
    const std::pair<VoMatrix, std::vector<VoRect>> cases[] = {
        {VoMatrix::Rotation(90), {{-10, 0, 0, 20}, {-30, 20, 0, 80}}},
        {VoMatrix::Scaling(-1, 1), {{-20, 0, 0, 10}, {-80, 0, -20, 30}}},
        {VoMatrix::Scaling(2, 2).Translate(50, 60), {{50, 60, 90, 80}, {90, 60, 210, 120}}},
    };
    for (const auto& [matrix, expected] : cases) {
        SCOPED_TRACE(matrix);
        const UIDRef container = Container({0, 0, 200, 100}, kPlainRow);
        SetMatrix(container, matrix);
        Child(container, 20, 10);
        ExpectUndoable([&] { Child(container, 60, 30); });
        ExpectLayout(container, expected);
        // The layout may move and size children but must not flatten the container's
        // transformation.
        EXPECT_EQ(Matrix(container), matrix);
    }
}

TEST_F(LayoutPass, TransformedNestedContainersHavePassesOfTheirOwn) {
    const struct {
        VoMatrix matrix;
        FlexSizeMode height, width;
        VoRect inner, leaf;
    } cases[] = {
        {VoMatrix::Rotation(90), kHug, kHug, {20, 0, 30, 30}, {20, 0, 30, 30}},
        {VoMatrix::Rotation(90), kFixed, kFixed, {20, 0, 60, 50}, {50, 20, 60, 50}},
        {VoMatrix::Rotation(180), kFixed, kFill, {20, 0, 200, 40}, {20, 30, 50, 40}},
        {VoMatrix::Scaling(2, 2), kHug, kHug, {20, 0, 80, 20}, {20, 0, 80, 20}},
    };
    for (const auto& [matrix, height, width, innerBounds, leafBounds] : cases) {
        SCOPED_TRACE(innerBounds);
        const UIDRef outer = Container({0, 0, 200, 100}, kPlainRow);
        Child(outer, 20, 10);
        Attrs attributes = With(&Attrs::justification, FlexJustification::kEnd);
        attributes.heightMode = height;
        attributes.widthMode = width;
        UIDRef inner;
        // One step for creating, turning and filling the inner container, so the pass sees it
        // complete.
        InOneStep([&] {
            inner = Container({0, 0, 50, 40}, attributes, outer);
            SetMatrix(inner, matrix);
            Child(inner, 30, 10);
        });
        ExpectLayout(outer, {{0, 0, 20, 10}, innerBounds});
        ExpectLayout(inner, {leafBounds});
    }
}

TEST_F(LayoutPass, ARotatedLockedChildIsSizedInItsOwnCoordinates) {
    // A scaled container doubles the box on the pasteboard, in which the child must fit.
    for (const auto& [ofContainer, box] : {std::pair{VoMatrix(), VoRect{0, 0, 100, 50}},
                                           {VoMatrix::Scaling(2, 2).Translate(10, 0), VoRect{10, 0, 210, 100}}}) {
        SCOPED_TRACE(ofContainer);
        const UIDRef container = Container({0, 0, 100, 50}, kPlainRow);
        SetMatrix(container, ofContainer);
        const UIDRef child = Child(container, 20, 10);
        SetMatrix(child, VoMatrix::Rotation(90));
        // Locking the position does not exempt the child from sizing, and the lock must still be
        // there afterwards.
        NewCommand(kSetLockPositionCmdBoss, child).Set<IIntData>(1).Process();
        SetContentAttrs(child, {kFill, kFill});
        ExpectLayout(container, {box});
        // The child fills 100 by 50 of its container, but stands turned by 90 degrees, so its own
        // width and height are swapped. Scaling the container does not alter these inner numbers.
        EXPECT_THAT(InnerBounds(child).Dimensions(), Near(VoPoint{50, 100}));
        EXPECT_TRUE(IsPositionLocked(child));
    }
}

TEST_F(LayoutPass, ContentFollowsItsFrameAndLinesOnlyMove) {
    const UIDRef container = Container({0, 0, 200, 100}, kPlainRow);
    UIDRef line, alone, grouped, group;
    InOneStep([&] {
        line = Line({50, 50}, {70, 50}, container);
        alone = Graphic(Frame({100, 100, 120, 120}, container), {105, 105, 115, 115});
        const UIDRef frame = Frame({0, 0, 40, 20});
        grouped = Graphic(frame, {10, 0, 20, 20});
        group = Group({frame, Rectangle({40, 0, 80, 20})}, container);
    });
    // A line stays 20 long although it is told to fill. The whole spare width, 200 - 20 - 20 =
    // 160, goes to the group.
    SetContentAttrs(line, {kFill, kFill});
    SetContentAttrs(group, {kFixed, kFill});
    ExpectLayout(container, {{0, 0, 20, 0}, {20, 0, 40, 20}, {40, 0, 200, 20}});
    EXPECT_THAT(Bounds(alone), Near(VoRect{25, 5, 35, 15}));
    // The group doubles from 80 to 160 in width, so its picture, from 10 to 20 inside it, lands at
    // 40 + 20 = 60 and ends at 80.
    EXPECT_THAT(Bounds(grouped), Near(VoRect{60, 0, 80, 20}));
}

TEST_F(LayoutPass, SwitchesAutoSizeOffOnce) {
    const UIDRef container = Pair();
    // The auto-size data sits on the frame's child, not on the frame itself.
    const auto text = Query<ITextFrameAutoSizeData>(Children(TextFrame({0, 0, 10, 10}, container))[0]);
    InOneStep([&] { text->SetAutoSizeKind(AutoSizeKind::kHeight); });
    // Once auto-size is off, further passes find nothing to switch, so the conflict and the event
    // are reported a single time.
    Run(container);
    Run(container);
    EXPECT_EQ(text->GetAutoSizeKind(), AutoSizeKind::kOff);
    EXPECT_EQ(FlexToastRecorder::Get().conflicts, std::vector{FlexConflict::kAutoSize});
    EXPECT_EQ(SessionFacilities::Current().usage.featureEvents.size(), 1u);
}

TEST_F(LayoutPass, OnePassPerBatchAndNoneWhileSuspended) {
    const UIDRef container = Pair();
    // Passes are counted by their log events, which need a transformed container and a selection
    // in it.
    SetMatrix(container, VoMatrix::Rotation(30));
    PathSelectionModeUtils::Get().currentView = TestView::Showing(spread);  // Whose selection the pass logs.
    Select(container);
    // Both children arrive in the same step and share one pass.
    EXPECT_EQ(CountPasses([&] { InOneStep([&] { Child(container, 5, 5), Child(container, 5, 5); }); }), 1u);
    EXPECT_EQ(CountPasses([&] { SetContainerAttrs(container, {}); }), 1u);
    EXPECT_EQ(CountPasses([&] { Rectangle({0, 0, 5, 5}); }), 0u);

    LayoutUpdateState::Get().isSuspended = true;
    EXPECT_EQ(CountPasses([&] { Child(container, 5, 5), SetContainerAttrs(container, kPlainRow); }), 0u);
    // Suspension stops the layout, not the edit: the new attributes are stored.
    EXPECT_EQ(ContainerAttrs(container), kPlainRow);
    // Cleared so that the session key below is the only thing that holds back the pass.
    LayoutUpdateState::Get().isSuspended = false;
    FolvaneSessionDataManager::Insert(FolvaneSessionDataStoreKeyType::kSuspendFlexLayoutKey, true);
    EXPECT_EQ(CountPasses([&] { Child(container, 5, 5); }), 0u);
}

TEST_F(LayoutPass, OneBatchMayHoldTheContainersOfTwoDocuments) {
    const UIDRef here = Pair();
    const UIDRef otherLayer = LayerOf(GetSpreads(Documents::New({}).database).First());
    UIDRef there;
    // Adds containers until one has a UID that the first document does not know. Looking it up in
    // the wrong database would then find nothing, instead of some unrelated item.
    do {
        there = Container({50, 50, 200, 100}, kPlainRow, otherLayer);
    } while (database->IsValidUID(there.uid));

    InOneStep([&] { Resize(Children(here)[0], {0, 0, 5, 5}), Child(there, 5, 5); });
    ExpectLayout(here, {{0, 0, 5, 5}, {5, 0, 65, 30}});
    ExpectLayout(there, {{50, 50, 55, 55}});
}

TEST_F(LayoutPass, TransformTestHasATolerance) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    // Rotations of 0.005 degrees and a scale of 1.005 still pass as untransformed, while 0.02
    // degrees or a flip do not.
    for (const auto& [matrix, expected] : {std::pair{VoMatrix::Rotation(0.005), false},
                                           {VoMatrix::Rotation(-0.005), false},
                                           {VoMatrix::Rotation(0.02), true},
                                           {VoMatrix::Scaling(1.005, 1.005), false},
                                           {VoMatrix::Scaling(-1, 1), true}}) {
        SetMatrix(item, matrix);
        EXPECT_EQ(Utils<IFlexLayoutYogaUtils>()->IsTransformed(Query<IHierarchy>(item)), expected) << matrix;
    }
    // An item that is no container is left alone, and the call is reported by an assertion.
    ExpectNoChange([&] { Run(item); });
    ExpectAssertion("Called FlexLayout without a container");
}

}  // namespace
