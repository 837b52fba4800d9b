/*
 * Checks dragging items into and out of a flex container: how its children are read as rows, where
 * the drop marker appears, which child order a drop gives and what stays in place when items
 * leave. The tests start from a row, 100 by 100, with the children a, b and c, each 20 by 10, and
 * from x and y outside it. Attributes are changed one at a time and stay changed for the rest of a
 * test, while trial drops are undone, so several can be made on the same children.
 */
#include "FlexOperationsFixture.h"
#include "host/objectmodel/ISession.h"
#include "host/session/SessionIDs.h"
#include "support/GeometryMatchers.h"

namespace {

using enum FlexDirection;
using testing::ElementsAre;
using testing::IsEmpty;

class FlexDragging : public FlexOperationsFixture {
protected:
    // The type is deduced from the member pointer alone. type_identity_t keeps the value out of
    // deduction, so a plain 40 is converted to the type of the field instead of clashing with it.
    template <class Field>
    void Set(Field FlexContainerAttrs::*field, std::type_identity_t<Field> value) {
        // Starts from the current attributes, so settings made earlier in the test are kept.
        FlexContainerAttrs attributes = ContainerAttrs(row);
        attributes.*field = value;
        SetContainerAttrs(row, attributes);
    }

    /// The order that a drop gives. The drop is then undone.
    std::string OrderAfterDrop(const UIDList& items, VoPoint at) {
        // The order has to be read before the undo, and the name of the undone step proves that
        // the drop was what got undone.
        EXPECT_EQ(flex->AddItemsToFlexObject(row, items, at), kSuccess);
        const std::string order = Order();
        EXPECT_EQ(Undo(), "Add to Flex Object");
        return order;
    }

    VoRect MarkerAt(VoPoint at) const {
        return *flex->InsertItemsAtDropPosition(flex->GetChildrenInPositionOrder(row), at, ContainerAttrs(row), {});
    }

    void DragOut(const UIDList& items) {
        ExpectUndoable([&] { InOneStep([&] { flex->RemoveItemsFromFlexObjects(items); }); });
    }
};

TEST_F(FlexDragging, RowsAreAsTheUserSeesThem) {
    const UIDRef tall = Child(row, 20, 30);
    // The alignment moves the low children up or down beside the tall one, but they must still be
    // read as one row.
    for (const auto alignment : {FlexAlignItems::kStart, FlexAlignItems::kEnd, FlexAlignItems::kCenter}) {
        Set(&FlexContainerAttrs::alignItems, alignment);
        EXPECT_THAT(flex->GetChildrenInPositionOrder(row), ElementsAre(FlexRow{a, b, c, tall}));
    }
    Set(&FlexContainerAttrs::wrap, FlexWrap::kWrap);
    Set(&FlexContainerAttrs::columnGap, 40);
    Set(&FlexContainerAttrs::direction, kRowReverse);
    // Two children and a gap take 80 of the width of 100, a third would need 140, so each line
    // holds two. Reversed, the first child of a line is at the right and is read last.
    EXPECT_THAT(flex->GetChildrenInPositionOrder(row), ElementsAre(FlexRow{b, a}, FlexRow{tall, c}));
    Set(&FlexContainerAttrs::rowGap, 30);
    Set(&FlexContainerAttrs::direction, kColumn);
    // Three children and two gaps of 30 take 90 of the height, so the tall one starts a second
    // column.
    EXPECT_THAT(flex->GetChildrenInPositionOrder(row), ElementsAre(FlexRow{a, b, c}, FlexRow{tall}));
    EXPECT_THAT(flex->GetChildrenInPositionOrder(x), IsEmpty());
}

TEST_F(FlexDragging, MarkerIsABandBesideOrBetweenItems) {
    Set(&FlexContainerAttrs::columnGap, 4);  // At 0, 24 and 48.
    // The middle of an item decides: at 10, the middle of a, the marker is still before it, at 11
    // behind it. Between items the band of 10 is centred on the gap, here from 20 to 24, which
    // gives 17 to 27. At the ends it lies outside the items.
    EXPECT_EQ(MarkerAt({10, 5}), (VoRect{-10, 0, 0, 10}));
    EXPECT_EQ(MarkerAt({11, 5}), (VoRect{17, 0, 27, 10}));
    EXPECT_EQ(MarkerAt({59, 99}), (VoRect{68, 0, 78, 10}));
    Set(&FlexContainerAttrs::direction, kColumn);  // At 0, 10 and 20.
    EXPECT_EQ(MarkerAt({99, 0}), (VoRect{0, -10, 20, 0}));
    // Past the middle of b at 15, and with no gap the band is centred on the edge at 20. The x of
    // the point plays no part in a column.
    EXPECT_EQ(MarkerAt({0, 16}), (VoRect{0, 15, 20, 25}));
    EXPECT_EQ(MarkerAt({0, 26}), (VoRect{0, 30, 20, 40}));
    // None of the four directions, so there is no place to mark and the rectangle is empty.
    Set(&FlexContainerAttrs::direction, FlexDirection{4});
    EXPECT_EQ(MarkerAt({0, 0}), kEmptyRect);
}

TEST_F(FlexDragging, DroppedItemsStandTogetherAtTheNearestPlace) {
    struct Case {
        FlexDirection direction;
        VoPoint at;
        // May name children of the row. They leave their old places first: x and a dropped between
        // b and c give "bxac".
        UIDList items;
        // The order of the children, not the order seen. In a reversed row, x and y dropped
        // between c and b are seen as c, x, y, b, a, which is stored as "abyxc".
        std::string order;
    };
    // Reversed, the children are seen as c, b, a: from x = 40 or from y = 70.
    for (const auto& [direction, at, items, order] : std::vector<Case>{
             {kRow, {0, 5}, {x, y}, "xyabc"},
             {kRow, {20, 5}, {x, y}, "axybc"},
             {kRow, {90, 5}, {x, y}, "abcxy"},
             {kRow, {40, 5}, {x, a}, "bxac"},
             {kRow, {90, 5}, {a, b}, "cab"},
             {kRow, {20, 5}, {c, b}, "acb"},
             {kRowReverse, {0, 5}, {x, y}, "abcyx"},
             {kRowReverse, {60, 5}, {x, y}, "abyxc"},
             {kRowReverse, {99, 5}, {x, y}, "xyabc"},
             {kColumn, {5, 20}, {x, y}, "abxyc"},
             {kColumnReverse, {5, 90}, {x, y}, "ayxbc"},
         }) {
        Set(&FlexContainerAttrs::direction, direction);
        EXPECT_EQ(OrderAfterDrop(items, at), order);
    }
}

TEST_F(FlexDragging, DropAtTheEndOfAnInnerLineGoesBeyondItsLastItem) {
    Set(&FlexContainerAttrs::wrap, FlexWrap::kWrap);
    Set(&FlexContainerAttrs::columnGap, 40);
    Set(&FlexContainerAttrs::rowGap, 20);  // a and b from y = 0 to 10, c from 30 to 40.
    // The lines are 20 apart, and y = 20 is halfway between them. It still belongs to the first
    // line, so the items go behind b; at 21 they go behind c.
    EXPECT_EQ(OrderAfterDrop({x, y}, {99, 20}), "abxyc");
    EXPECT_EQ(OrderAfterDrop({x, y}, {99, 21}), "abcxy");
    Set(&FlexContainerAttrs::direction, kRowReverse);
    EXPECT_EQ(OrderAfterDrop({x, y}, {0, 5}), "abxyc");
    // Reversed, c stands at the right end as the first of its line, so a drop beyond it goes
    // before c. That is the same order as a drop beyond b on the line above.
    EXPECT_EQ(OrderAfterDrop({x, y}, {99, 35}), "abxyc");
}

TEST_F(FlexDragging, DropPointIsOnThePasteboard) {
    SetMatrix(row, VoMatrix::Translation(-200, 0));
    Lock(row);
    // With the row moved by -200, the point -180 is at 20 inside it, between a and b. A locked
    // container still accepts the drop.
    EXPECT_EQ(OrderAfterDrop(x, {-180, 5}), "axbc");
}

TEST_F(FlexDragging, DropOnAnEmptyContainerIsOneLoggedStep) {
    const UIDRef empty = Container({0, 200, 100, 300}, kPlainRow);
    const BroadcastLog panels(QuerySession<ISubject>());
    // The items come from two parents and are laid out in the order of the list, not in that of
    // their old places.
    ExpectUndoable([&] { EXPECT_EQ(flex->AddItemsToFlexObject(empty, {y, a, x}, {}), kSuccess); });
    EXPECT_THAT(Children(empty), ElementsAre(y, a, x));
    EXPECT_EQ(StrokeBounds(x), (VoRect{40, 200, 60, 210}));
    EXPECT_EQ(StrokeBounds(b), (VoRect{0, 0, 20, 10}));
    EXPECT_THAT(Events(), ElementsAre(DragEvent(3, "Inside")));

    // The panels hear of the drop once it is over: first of their layout, then of their contents.
    std::vector<ClassID> changes;
    for (const auto& entry : panels.On(IID_ISESSIONSETTINGS_CHANGE)) changes.push_back(entry.change);
    EXPECT_THAT(changes, ElementsAre(kPanelLayoutChange, kPanelContentsChange));
}

TEST_F(FlexDragging, DropOfTheContainerItselfMovesNothing) {
    // The row cannot go into itself, and x and y, which could, must not be moved either.
    ExpectNoChange([&] { EXPECT_EQ(flex->AddItemsToFlexObject(row, {x, row, y}, {20, 5}), kFailure); });
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(FlexDragging, DraggedOutItemsKeepTheirPlacesWhileTheRestCloseUp) {
    SetMatrix(row, VoMatrix::Translation(-200, 30));
    // Neither x nor the row is a child of a flex container, so both are passed over and the event
    // counts 2 items.
    DragOut({a, x, b, row});
    EXPECT_THAT(Children(layer), ElementsAre(row, x, y, a, b));
    EXPECT_EQ(StrokeBounds(a), (VoRect{-200, 30, -180, 40}));
    EXPECT_EQ(StrokeBounds(b), (VoRect{-180, 30, -160, 40}));
    // Only c is left and moves up to the first place, while a keeps the spot it had on the
    // pasteboard.
    ExpectLayout(row, {{-200, 30, -180, 40}});
    EXPECT_THAT(Events(), ElementsAre(DragEvent(2, "Outside")));
}

TEST_F(FlexDragging, ContentsComeAlongExactlyOnce) {
    UIDList graphics;
    const auto picture = [&](const UIDRef& parent) {
        const UIDRef frame = Frame({0, 0, 10, 10}, parent);
        graphics.Append(Graphic(frame, {0, 0, 8, 8}));
        return frame;
    };
    const UIDRef plain = picture(row), turned = picture(row), group = Group({picture(layer), x}, row);
    SetMatrix(turned, VoMatrix::Rotation(90));
    const UIDRef nested = Container({0, 0, 30, 30}, kPlainRow, row);
    picture(nested);
    const UIDRef text = TextFrame({0, 0, 9, 9}, row);
    SetMatrix(row, VoMatrix::Translation(-200, 30));

    // The graphic is a child of its frame, not of the container, so there is nothing to take out.
    ExpectNoChange([&] { flex->RemoveItemsFromFlexObjects(graphics.First()); });

    const UIDList dragged{plain, turned, group, nested, text};
    std::vector<std::pair<UIDRef, VoRect>> places;
    for (const UIDList& list : {dragged, graphics}) {
        // Recorded after the row has been moved, and for the graphics as well as their frames. A
        // graphic moved both with its frame and by itself would end up elsewhere.
        for (const UIDRef item : list) places.emplace_back(item, Bounds(item));
    }
    DragOut(dragged);
    EXPECT_EQ(Order(), "abc");
    for (const auto& [item, bounds] : places) EXPECT_THAT(Bounds(item), Near(bounds, 1e-3)) << item.uid.Get();
}

TEST_F(FlexDragging, DraggedContainerStopsFillingAndKeepsItsSize) {
    FlexContainerAttrs filling = kPlainRow;
    filling.widthMode = filling.heightMode = FlexSizeMode::kFill;
    const UIDRef nested = Container({0, 0, 5, 5}, filling, row);
    Child(nested, 5, 5);
    DragOut({nested, a});
    EXPECT_EQ(ContainerAttrs(nested), kPlainRow);
    // Filling gave it the 40 left beside three children of 20, and the full height. It keeps that
    // size although a leaves in the same drag and would have made room for more.
    EXPECT_EQ(StrokeBounds(nested), (VoRect{60, 0, 100, 100}));
    ExpectLayout(row, {{0, 0, 20, 10}, {20, 0, 40, 10}});
}

}  // namespace
