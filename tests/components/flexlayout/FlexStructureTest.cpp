/*
 * Exercises the structural side of flex layout: creating containers, moving items into and within
 * them, grouping, dissolving, and the questions asked about items and the selection. The tests
 * start from a row that holds a, b and c, 20 by 10 each, while x and y lie outside it on the
 * layer. They act through the flex facade and then read back child order, bounds or selection.
 * Order() spells the children as letters, with ? for one that has no letter. Edits run inside
 * wrappers that expect either an undoable step or no change.
 */
#include "FlexOperationsFixture.h"
#include "host/attributes/AttributeIDs.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/drawing/DrawingIDs.h"
#include "host/items/IFlexChildOrderList.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/adornments/IPageItemAdornmentList.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "selection/PathSelectionModeUtils.h"
#include "session/FlexRecorders.h"
#include "support/GeometryMatchers.h"
#include "support/TestView.h"

namespace {

using enum FlexSizeMode;
using testing::ElementsAre;
using FlexStructure = FlexOperationsFixture;

// Keeps the recorded order in a plain vector that a test can read directly. Append only adds at
// the end, so a recorder that skipped Clear would leave the previous order in front of the new
// one.
struct ChildOrderList : CVoUnknown<IFlexChildOrderList> {
    using CVoUnknown::CVoUnknown;
    void Clear() override { children.clear(); }
    void Append(UID child) override { children.push_back(child); }
    std::vector<UID> children;
};

DEFINE_HOST_IMPLEMENTATION(ChildOrderList);

// Adds the list to the container boss, so that a query on a container yields a ChildOrderList for
// RecordChildOrder to fill and for the test to inspect.
const BossTable kBosses{AddTo(kFlexLayoutObjectBoss, {{IID_IFLEXCHILDORDERLIST, "ChildOrderList"_impl}})};

TEST_F(FlexStructure, NewObjectIsAnEmptyContainerWithTheBuiltInRecord) {
    // The row's record becomes the default first. The new object must still carry a freshly
    // constructed FlexContainerAttrs, which shows that these defaults do not leak into it.
    Utils<Facade::IFlexLayoutFacade>()->SetDefaultAttributes(*Query<IFlexLayoutContainerAttributes>(row));
    UIDRef object;
    EXPECT_EQ(ExpectUndoable([&] {
                  object = flex->CreateFlexLayoutObject(layer, {10, 20, 110, 70});
              }),
              "kCreateFlexLayoutObject");
    EXPECT_TRUE(Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(object));
    EXPECT_EQ(Parent(object), layer);
    EXPECT_EQ(Bounds(object), (VoRect{10, 20, 110, 70}));
    EXPECT_EQ(ContainerAttrs(object), FlexContainerAttrs{});
    EXPECT_TRUE(
        Query<IPageItemAdornmentList>(object)->HasHandleAdornment(kFlexHandleAdornmentBoss, HandleDrawOrder::kAll));
    EXPECT_EQ(FlexToastRecorder::Get().creations, 1);

    // Left and right are both 10, so the rectangle has no width. Creation is refused and must
    // leave the document as it was.
    ExpectNoChange([&] { EXPECT_FALSE(flex->CreateFlexLayoutObject(layer, {10, 20, 10, 70})); });
}

TEST_F(FlexStructure, InsertsCountThePlacesWithoutTheItem) {
    // The first argument is the sibling that stays, the second the item that moves: a goes behind
    // b.
    ExpectUndoable([&] { EXPECT_EQ(flex->InsertAfterChild(Node(b), Node(a)), kSuccess); });
    EXPECT_EQ(Order(), "bac");
    EXPECT_EQ(StrokeBounds(a), (VoRect{20, 0, 40, 10}));
    // With b still in "bac", c has index 2; once b is taken out, c has index 1. Inserting at 2
    // would give "acb", so the index must be counted after the removal.
    flex->InsertBeforeChild(Node(c), Node(b));
    EXPECT_EQ(Order(), "abc");
    flex->InsertAfterChild(Node(c), Node(x));
    // x has just joined from the layer, giving "abcx". Index 1 then puts y between a and b.
    flex->InsertAtIndex(Node(row), Node(y), 1);
    EXPECT_EQ(Order(), "aybcx");
    flex->InsertAtIndex(Node(row), Node(a), IHierarchy::kAtTheEnd);
    EXPECT_EQ(Order(), "ybcxa");
}

TEST_F(FlexStructure, RefusedMovesChangeNothing) {
    const UIDRef nested = Container({0, 0, 30, 30}, kPlainRow, row);
    const UIDRef leaf = Child(nested, 5, 5);
    ExpectNoChange([&] {
        // Neither x nor its parent is a flex container, so there is no place to insert beside.
        EXPECT_EQ(flex->InsertAfterChild(Node(x), Node(y)), kFailure);
        // The row would become its own child here. The next two calls ask for the same kind of
        // loop, through a deeper descendant and with nested as its own parent.
        EXPECT_EQ(flex->InsertAfterChild(Node(a), Node(row)), kFailure);
        EXPECT_EQ(flex->InsertBeforeChild(Node(leaf), Node(row)), kFailure);
        EXPECT_EQ(flex->InsertAtIndex(Node(nested), Node(nested), 0), kFailure);
        EXPECT_EQ(flex->InsertAtIndex(Node(row), nullptr, 0), kFailure);
        // Placing an item next to itself counts as done rather than as an error, yet records no
        // change.
        EXPECT_EQ(flex->InsertBeforeChild(Node(b), Node(b)), kSuccess);
        EXPECT_EQ(flex->MoveOutOfFlexContainer(Node(row)), kFailure);
        EXPECT_EQ(flex->MoveOutOfFlexContainer(Node(x)), kFailure);
    });

    // The item is back even for a caller that carries on after the failure.
    ExpectNoChange([&] {
        const CmdUtils::SequenceContext step;
        // The nested container has a single child, so 5 is out of range. b has to return to its
        // old place within the still open sequence, which is why the order is read before the
        // sequence closes.
        EXPECT_EQ(flex->InsertAtIndex(Node(nested), Node(b), 5), kFailure);
        EXPECT_EQ(Order(), "abc?");
    });

    // A locked container refuses new children through each of the three insert calls, with the
    // lock error instead of the general failure.
    Lock(row);
    ExpectNoChange([&] {
        EXPECT_EQ(flex->InsertAfterChild(Node(a), Node(x)), kItemLockedError);
        EXPECT_EQ(flex->InsertBeforeChild(Node(a), Node(x)), kItemLockedError);
        EXPECT_EQ(flex->InsertAtIndex(Node(row), Node(x), 0), kItemLockedError);
    });
}

TEST_F(FlexStructure, GroupTakesThePlaceOfItsEarliestMemberAndGivesItBack) {
    // The list names c first, but the group goes where a was, at index 0, since that is the
    // earliest place among its members.
    ExpectUndoable([&] { InOneStep([&] { EXPECT_EQ(flex->GroupItems({c, a}), kSuccess); }); });
    const UIDRef group = Parent(a);
    EXPECT_EQ(Order(), "?b");
    EXPECT_EQ(Selected(), UIDList(group));
    // The group spans its members where they stood, from 0 to 60, including the gap that b left. b
    // therefore follows at 60.
    ExpectLayout(row, {{0, 0, 60, 10}, {60, 0, 80, 10}});

    ExpectUndoable([&] { InOneStep([&] { EXPECT_EQ(flex->UngroupItems(group), kSuccess); }); });
    // The members return side by side at the group's index, in child order and not in the order of
    // the GroupItems call. c thus ends up before b, and the original "abc" is not restored.
    EXPECT_EQ(Order(), "acb");
    EXPECT_EQ(Selected(), (UIDList{a, c}));
    ExpectLayout(row, {{0, 0, 20, 10}, {20, 0, 40, 10}, {40, 0, 60, 10}});
}

TEST_F(FlexStructure, GroupingElsewhereIsReported) {
    // This group lies on the layer, outside any flex container, so dissolving it is not the flex
    // facade's business. Grouping an empty list fails as well.
    const UIDRef group = Group({x, y});
    ExpectNoChange([&] {
        EXPECT_EQ(flex->UngroupItems(group), kFailure);
        EXPECT_EQ(flex->GroupItems(UIDList(database)), kFailure);
    });
    for (const char* text : {"non-flex container", "CanItemsBeGrouped", "IsFlexLayoutContainer"}) ExpectAssertion(text);
}

TEST_F(FlexStructure, DissolvedContainerLeavesItsChildrenInPlace) {
    ExpectUndoable([&] { EXPECT_EQ(flex->UngroupAndGetChildren(row), (UIDList{a, b, c})); });
    // The children take the row's place in the layer, ahead of x and y, and keep the positions
    // that the layout gave them.
    EXPECT_THAT(Children(layer), ElementsAre(a, b, c, x, y));
    EXPECT_EQ(StrokeBounds(c), (VoRect{40, 0, 60, 10}));
}

TEST_F(FlexStructure, WalksAndQuestionsReachIntoNestedContainers) {
    const UIDRef nested = Container({0, 0, 30, 30}, kPlainRow, row);
    const UIDRef text = TextFrame({0, 0, 9, 9}, nested);
    flex->InsertAfterChild(Node(nested), Node(b));

    // The list starts with x to show that collecting appends. The nested container is not listed
    // itself; its text stands in its place between c and b.
    UIDList leaves = x;
    flex->CollectLeafItems(Node(row), &leaves);
    EXPECT_EQ(leaves, (UIDList{x, a, c, text, b}));

    // Recording twice must not double the entries. One call on the row also fills the list of the
    // nested container.
    for (int twice = 0; twice < 2; ++twice) flex->RecordChildOrder(row);
    EXPECT_THAT(Query<ChildOrderList>(row)->children, ElementsAre(a.uid, c.uid, nested.uid, b.uid));
    EXPECT_THAT(Query<ChildOrderList>(nested)->children, ElementsAre(text.uid));

    EXPECT_TRUE(flex->CanItemsBeGrouped({a, b}));
    // Refused are a single item, items with different parents, and siblings outside a flex
    // container.
    for (const UIDList& items : {UIDList(a), UIDList{a, text}, UIDList{x, y}})
        EXPECT_FALSE(flex->CanItemsBeGrouped(items));
    // The last two entries lie on the layer: a text frame and a container with no link to the row.
    const UIDList all{row, a, nested, text, x, TextFrame({0, 0, 9, 9}), Container({0, 0, 9, 9})};
    EXPECT_EQ(all.Where([&](UIDRef item) { return flex->IsChildOfFlexContainer(item); }), (UIDList{a, nested, text}));
    EXPECT_EQ(all.Where([&](UIDRef item) { return flex->IsNestedFlexContainer(item); }), UIDList(nested));
    // x is no text frame, so the answer depends on the item alone. Containers that merely hold
    // text do not count, nor does the free text frame.
    EXPECT_EQ(all.Where([&](UIDRef item) { return flex->HasTextFrameInFlexContainer({x, item}); }), UIDList(text));
    // One match in the list is enough: x has no root container, but text has the row, which is
    // also the root of row, a and nested.
    EXPECT_EQ(all.Where([&](UIDRef item) {
        return flex->SharesRootFlexContainer(Node(item), {x, text});
    }),
              (UIDList{row, a, nested, text}));

    const Utils<IPageItemTypeUtils> types;
    EXPECT_EQ(all.Where([&](UIDRef item) { return types->IsFlexLayoutContainer(item); }),
              (UIDList{row, nested, all.Last()}));
    // A nested container is a child of a flex container but does not count as content.
    EXPECT_EQ(all.Where([&](UIDRef item) { return types->IsFlexLayoutContent(item); }), (UIDList{a, text}));
}

TEST_F(FlexStructure, ChildrenAreLockedOneByOneUnlikeTheMembersOfAGroup) {
    Group({x, y});
    EXPECT_TRUE(Utils<Facade::IPageItemLockFacade>()->CanLockItems(a));
    EXPECT_FALSE(Utils<Facade::IPageItemLockFacade>()->CanLockItems(x));
}

TEST_F(FlexStructure, QuestionsAboutTheSelection) {
    // Selects the items and returns three answers in this order: empty or a single container,
    // selected container locked, a locked item contained.
    const auto answersFor = [&](const UIDList& items) {
        Select(items);
        return std::tuple(flex->IsSelectionEmptyOrSingleFlexContainer(), flex->IsSelectedFlexContainerLocked(),
                          flex->SelectionContainsLockedItem());
    };
    // Without a view to work in, nothing that is selected counts.
    EXPECT_FALSE(flex->IsSelectionEmptyOrSingleFlexContainer());
    EXPECT_EQ(answersFor(row), std::tuple(false, false, false));
    PathSelectionModeUtils::Get().currentView = TestView::Showing(spread);
    EXPECT_EQ(answersFor(row), std::tuple(true, false, false));
    EXPECT_EQ(answersFor(UIDList(database)), std::tuple(true, false, false));
    Lock(row);
    Lock(x);
    EXPECT_EQ(answersFor(row), std::tuple(true, true, true));
    EXPECT_EQ(answersFor(x), std::tuple(false, false, true));
    // Two selected items are no single container, even with a locked row among them, but the lock
    // of the row still counts.
    EXPECT_EQ(answersFor({y, row}), std::tuple(false, false, true));
}

TEST_F(FlexStructure, InnerBoundsAreWhatTheStrokeLeavesOfAFrame) {
    const UIDRef frame = Frame({0, 0, 100, 50});
    const Utils<IGraphicAttributeUtils> attributes;
    attributes->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, 2.0)}, frame);
    // Whatever the stroke's alignment, its share brings the stroke bounds back to the path.
    for (const auto& [alignment, strokeBounds] : {std::pair{StrokeAlignment::kCenter, VoRect{-1, -1, 101, 51}},
                                                  {StrokeAlignment::kInside, VoRect{0, 0, 100, 50}},
                                                  {StrokeAlignment::kOutside, VoRect{-2, -2, 102, 52}}}) {
        attributes->ApplyAttributes({MakeAttribute(kStrokeAlignmentAttrBoss, alignment)}, frame);
        ASSERT_EQ(StrokeBounds(frame), strokeBounds);
        const auto inner = flex->ComputeInnerContentBoundsInOuterStrokeSpace(Node(frame));
        EXPECT_EQ(inner.bounds, (VoRect{0, 0, 100, 50})) << static_cast<int>(alignment);
        EXPECT_TRUE(inner.isFromFrame);
    }

    // A group has no stroke of its own to subtract, so its plain bounds come back and the flag
    // says that they are not a frame's.
    const UIDRef group = Group({x, y});
    const auto ofGroup = flex->ComputeInnerContentBoundsInOuterStrokeSpace(Node(group));
    EXPECT_EQ(ofGroup.bounds, (VoRect{200, 0, 220, 60}));
    EXPECT_FALSE(ofGroup.isFromFrame);
    EXPECT_EQ(flex->ComputeInnerContentBoundsInOuterStrokeSpace(nullptr).bounds, kEmptyRect);
    ExpectAssertion("pageItem is null");
}

TEST_F(FlexStructure, ATransformedContainerCountsForAllBelowIt) {
    const UIDRef nested = Container({0, 0, 30, 30}, kPlainRow, row);
    const UIDRef leaf = Child(nested, 5, 5);
    const UIDList all{row, a, nested, leaf, x};
    const auto inTransformed = [&] {
        return all.Where([&](UIDRef item) { return flex->IsInTransformedFlexContainer(Node(item)); });
    };
    EXPECT_EQ(inTransformed(), UIDList(database));
    SetMatrix(row, VoMatrix::Rotation(90));
    EXPECT_EQ(inTransformed(), (UIDList{row, a, nested, leaf}));
    EXPECT_FALSE(flex->IsInTransformedFlexContainer(nullptr));

    PathSelectionModeUtils::Get().currentView = TestView::Showing(spread);
    Select({x, leaf});
    EXPECT_TRUE(flex->SelectionHasTransformedFlexItem());
    // A mere shift of the row does not count as a transformation. The scaled nested container
    // still makes leaf count, but not a, which lies beside it.
    SetMatrix(row, VoMatrix::Translation(5, 5));
    SetMatrix(nested, VoMatrix::Scaling(2, 2));
    EXPECT_TRUE(flex->SelectionHasTransformedFlexItem());
    Select(a);
    EXPECT_FALSE(flex->SelectionHasTransformedFlexItem());
}

TEST_F(FlexStructure, ContentHugsWhereItsTextSizesIt) {
    using enum AutoSizeKind;
    // Starting from fill in both directions proves that kOff writes fixed modes instead of leaving
    // the old ones.
    SetContentAttrs(a, {kFill, kFill});
    // The pairs give height first, then width, so kHeight makes only the first of them hug.
    for (const auto& [kind, modes] : {std::pair{kOff, FlexContentAttrs{kFixed, kFixed}},
                                      {kHeight, {kHug, kFixed}},
                                      {kHeightAndWidth, {kHug, kHug}},
                                      {kWidth, {kFixed, kHug}},
                                      {kProportional, {kHug, kHug}}}) {
        EXPECT_EQ(flex->SyncContentSizeModesWithAutoSize(Node(a), kind), kSuccess);
        EXPECT_EQ(ContentAttrs(a), modes);
    }
    // a already hugs both ways after the last case, and x is in no container. Both calls succeed
    // without a change, whereas a null item is a failure.
    ExpectNoChange([&] {
        EXPECT_EQ(flex->SyncContentSizeModesWithAutoSize(Node(a), kHeightAndWidth), kSuccess);
        EXPECT_EQ(flex->SyncContentSizeModesWithAutoSize(Node(x), kHeight), kSuccess);
        EXPECT_EQ(flex->SyncContentSizeModesWithAutoSize(nullptr, kHeight), kFailure);
    });
}

}  // namespace
