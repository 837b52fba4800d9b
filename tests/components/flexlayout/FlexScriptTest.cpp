/*
 * Drives flex containers through scripting: their properties, the methods that add items, the
 * creation of new objects and the listing of existing ones. FlexScript makes the container box
 * before a test body runs; Set, Get, Call and Create then go through the script interface, while
 * RecordOf, Children and Bounds look at the outcome in the document itself. Usage events pile up
 * in a list owned by the session, so tests call TakeEvents to drop earlier entries before they
 * check new ones. Refused requests are checked for their error code and for the property or
 * parameter that is blamed, where an empty ScriptID means none.
 */
#include "host/document/ISpread.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/flexlayout/IFlexLayoutScriptUtils.h"
#include "scripting/ScriptRequestData.h"
#include "session/SessionFacilities.h"
#include "support/GeometryMatchers.h"
#include "support/ScriptFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FlexScript : public ScriptFixture {
protected:
    UIDRef NewFlexObject(const UIDRef& parent, const Parameters& parameters = {}) const {
        return ScriptValue(Create(parent, c_FlexObject, parameters)).Item();
    }

    static FlexContainerAttrs RecordOf(const UIDRef& item) {
        return Query<IFlexLayoutContainerAttributes>(item)->GetAttributes();
    }

    // Hands out the events logged so far and leaves the list empty, so a second call returns just
    // what came in between.
    static std::vector<UsageEvent> TakeEvents() {
        return std::exchange(SessionFacilities::Current().usage.featureEvents, {});
    }

    static UsageEvent OptionsEvent(const char* label) {
        return {{"Creation", "Flex Layout", "click", "options"},
                {{"ui.view_type", "Scripting"}, {"event.value", label}, {"event.count", 0}}};
    }

    // Made anew for each test, and its creation already logs an event. Tests that expect certain
    // events have to take that one out first.
    const UIDRef box = NewFlexObject(spread);
};

TEST_F(FlexScript, EachPropertyChangesItsOwnFieldInOneStep) {
    // Different units for the two directions show which one a length uses: a value of 5 is stored
    // as 5 * 2 = 10 for the left and right padding and the column gap, and as 5 * 3 = 15 for the
    // top and bottom padding and the row gap. Reading gives 5 again.
    engine.context.horizontalUnit = 2;
    engine.context.verticalUnit = 3;
    // The records are spelled with raw numbers, so the test notices if a stored number changes.
    // The same script value may be stored differently by property: en_FlexCenter is 1 for the
    // justification, 4 for the items and 2 for the content alignment.
    const struct {
        ScriptID property;
        ScriptValue value;
        FlexContainerAttrs record;
        const char* label;
    } cases[] = {
        {p_FlexHeightMode, en_FlexFixed, {.heightMode = FlexSizeMode{0}}, "Height Mode"},
        {p_FlexWidthMode, en_FlexFill, {.widthMode = FlexSizeMode{4}}, "Width Mode"},
        {p_FlexDirection, en_FlexColumnReverse, {.direction = FlexDirection{3}}, "Direction"},
        {p_FlexWrap, en_FlexWrapReverse, {.wrap = FlexWrap{2}}, "Wrap"},
        {p_FlexJustification, en_FlexCenter, {.justification = FlexJustification{1}}, "Justification"},
        {p_FlexAlignItems, en_FlexCenter, {.alignItems = FlexAlignItems{4}}, "Alignment"},
        {p_FlexAlignItems, en_FlexAuto, {.alignItems = FlexAlignItems{0}}, "Alignment"},
        {p_FlexAlignContent, en_FlexCenter, {.alignContent = FlexAlignContent{2}}, "Alignment"},
        {p_FlexTopPadding, 5, {.paddingTop = 15}, "Top padding"},
        {p_FlexBottomPadding, 5, {.paddingBottom = 15}, "Bottom padding"},
        {p_FlexLeftPadding, 5, {.paddingLeft = 10}, "Left padding"},
        {p_FlexRightPadding, 5, {.paddingRight = 10}, "Right padding"},
        {p_FlexRowGap, 5, {.rowGap = 15}, "Horizontal Spacing"},
        {p_FlexColumnGap, 5, {.columnGap = 10}, "Vertical Spacing"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        TakeEvents();
        ExpectUndoable([&] { EXPECT_THAT(Set(box, row.property, row.value), Succeeds()); });
        EXPECT_EQ(RecordOf(box), row.record);
        EXPECT_THAT(Get(box, row.property), Gives(row.value));
        EXPECT_THAT(TakeEvents(), ElementsAre(OptionsEvent(row.label)));
        // Takes the box back to its default record. Every expected record above names one field
        // and so relies on the others being at their defaults.
        Undo();
    }

    // Kept out of the table because this property changes the record without logging an event.
    EXPECT_THAT(Set(box, p_FlexClipContent, en_FlexDoNotClipContent), Succeeds());
    EXPECT_EQ(RecordOf(box).clipContent, FlexClipContent::kDontClip);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(FlexScript, ChildModesLayTheContainerOut) {
    const UIDRef child = Rectangle({0, 0, 30, 40}, box);
    // The box hugged the 30 wide child with the default padding of 12 on both sides, which makes
    // 54. Fixing the width keeps those 54 while the left padding drops to 2, so that there is room
    // to fill: 54 - 2 - 12 = 40.
    ASSERT_THAT(Set(box, {{p_FlexWidthMode, en_FlexFixed}, {p_FlexLeftPadding, 2}}), Succeeds());
    TakeEvents();

    // Setting the mode also lays the container out within the same step, so the new width can be
    // read right away.
    ExpectUndoable([&] { EXPECT_THAT(Set(child, p_FlexItemWidthMode, en_FlexFill), Succeeds()); });
    EXPECT_NEAR(Bounds(child).Width(), 40, 1e-3);  // The padding that was taken away.
    EXPECT_THAT(Get(child, p_FlexItemWidthMode), Gives(en_FlexFill));
    EXPECT_THAT(Get(child, p_FlexItemHeightMode), Gives(en_FlexFixed));
    EXPECT_THAT(TakeEvents(), ElementsAre(OptionsEvent("Child Width Mode")));

    EXPECT_THAT(Get(child, p_FlexWidthMode), Gives(en_FlexAuto));  // Its own container record, which is not in use.
    // An ordinary item carries a container record too, so having the record does not make it a
    // container.
    EXPECT_THAT(Get(child, p_IsFlexContainer), Gives(false));
    EXPECT_THAT(Get(box, p_IsFlexContainer), Gives(true));
}

TEST_F(FlexScript, UnfitValuesAndTargetsAreRefused) {
    const UIDRef image = Graphic(Frame({0, 0, 10, 10}), {0, 0, 10, 10});
    TakeEvents();
    // A value of the wrong type is an invalid value and names a culprit, whereas an enumerator
    // that belongs to another property, such as en_FlexRow for the wrap, is a plain failure
    // without one. For the image, the container's size properties are taken as those of an item,
    // and so the culprit is the item property and not the one that was set.
    const struct {
        UIDRef target;
        ScriptID property;
        ScriptValue value;
        ErrorCode error;
        ScriptID culprit;
    } cases[] = {
        {box, p_FlexWrap, en_FlexRow, kFailure, {}},
        {box, p_FlexWrap, true, kScriptInvalidValueError, p_FlexWrap},
        {box, p_FlexRowGap, true, kScriptInvalidValueError, p_FlexRowGap},
        {box, p_IsFlexContainer, false, kFailure, {}},
        {image, p_FlexRowGap, 1, kFailure, {}},
        {image, p_FlexHeightMode, true, kScriptInvalidValueError, p_FlexItemHeightMode},
        {image, p_FlexWidthMode, true, kScriptInvalidValueError, p_FlexItemWidthMode},
    };
    for (const auto& row : cases) {
        ExpectRefused(row.error, row.culprit, [&] { return Set(row.target, row.property, row.value); });
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(Get(image, p_FlexDirection), FailsWith(kFailure));

    // The record can hold kMin, but scripting has no value to give for it, so the read fails
    // instead of answering with some other mode.
    Utils<Facade::IFlexLayoutFacade>()->SetContainerAttributes(box, {.widthMode = FlexSizeMode::kMin});
    EXPECT_THAT(Get(box, p_FlexWidthMode), FailsWith(kFailure));
}

// The owner passed in says how the target is to be treated. With kObjectStyle a page item lacks
// what is looked for, which raises an assertion and returns kFailure before anything is changed.
TEST_F(FlexScript, AnItemIsNoObjectStyle) {
    ExpectNoChange([&] {
        EXPECT_EQ(
            Utils<IFlexLayoutScriptUtils>()->SetWrap(*ScriptRequestData::Create({}), Query<IScript>(box),
                                                     FlexWrap::kWrap, IFlexLayoutScriptUtils::Owner::kObjectStyle),
            kFailure);
    });
    ExpectAssertion("iStyleInfo");
}

TEST_F(FlexScript, AutoDetectIsLoggedAtEveryPut) {
    TakeEvents();
    // The second false changes nothing and is logged all the same. The last value leaves
    // auto-detect switched on.
    for (const bool isOn : {false, false, true}) {
        EXPECT_THAT(Set(Application(), p_FlexAutoDetect, isOn), Succeeds());
        EXPECT_THAT(Get(Application(), p_FlexAutoDetect), Gives(isOn));
        EXPECT_THAT(TakeEvents(), ElementsAre(UsageEvent{
                                      {"Creation", "Flex Layout", "click", "auto-detect"},
                                      {{"event.value", isOn ? "enable" : "disable"}, {"ui.view_type", "Scripting"}}}));
    }
}

TEST_F(FlexScript, ItemsAreAddedWhereAsked) {
    const UIDRef a = Rectangle({0, 0, 10, 10}, box), b = Rectangle({0, 0, 10, 10}, box),
                 c = Rectangle({0, 0, 10, 10}, box);
    const UIDRef loose = Rectangle({0, 0, 10, 10});
    // An item that is already a child is moved, and the index counts the children without it: a
    // put at 2 among a, b, c is first taken out, leaving b, c, and ends up last. A loose item put
    // at 2 goes in front of c.
    const struct {
        ScriptID method;
        Parameters parameters;
        std::vector<UIDRef> children;
    } cases[] = {
        {m_AddToFlexAtStart, {{p_ItemToAdd, loose}}, {loose, a, b, c}},
        {m_CodeAdFO, {{p_ItemToAdd, c}}, {c, a, b}},
        {m_AddToFlexAtEnd, {{p_ItemToAdd, loose}}, {a, b, c, loose}},
        {m_AddToFlexAtIndex, {{p_ItemToAdd, loose}, {p_InsertionIndex, 2}}, {a, b, loose, c}},
        {m_AddToFlexAtIndex, {{p_ItemToAdd, a}, {p_InsertionIndex, 2}}, {b, c, a}},
        {m_AddToFlexAfter, {{p_ItemToAdd, loose}, {p_ReferenceChild, c}}, {a, b, c, loose}},
        {m_AddToFlexAfter, {{p_ItemToAdd, a}, {p_ReferenceChild, b}}, {b, a, c}},
        {m_AddToFlexBefore, {{p_ItemToAdd, loose}, {p_ReferenceChild, c}}, {a, b, loose, c}},
        {m_AddToFlexBefore, {{p_ItemToAdd, a}, {p_ReferenceChild, c}}, {b, a, c}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // The difference of the two pointers is the number of the row, which tells the failing
        // case apart where methods repeat.
        ExpectUndoable([&] { EXPECT_THAT(Call(box, row.method, row.parameters), Succeeds()); });
        EXPECT_EQ(Children(box), row.children);
        // The children are 10 wide and the default gap is 20, so neighbours start 30 apart. This
        // shows that the container was laid out after the change and not merely reordered.
        EXPECT_NEAR(Bounds(row.children[1]).left - Bounds(row.children[0]).left, 30, 1e-3);
        Undo();
    }
    // An item placed after itself is accepted, but must leave the document untouched.
    ExpectNoChange([&] {
        EXPECT_THAT(Call(box, m_AddToFlexAfter, {{p_ItemToAdd, a}, {p_ReferenceChild, a}}), Succeeds());
    });
}

TEST_F(FlexScript, UnfitAdditionsAreRefused) {
    const UIDRef inner = NewFlexObject(box), loose = Rectangle({0, 0, 10, 10});
    // The box has one child here, inner, so 0 is the sole index it takes: 1, the position behind
    // the last child, is refused just as -1 is. The box can go neither into itself nor into inner,
    // as it would then contain itself. A reference has to be a child of the container, which loose
    // is not.
    const struct {
        UIDRef container;
        ScriptID method;
        Parameters parameters;
        ErrorCode error;
        ScriptID culprit{};
    } cases[] = {
        {box, m_AddToFlexAtEnd, {}, kScriptMissingParameterError, p_ItemToAdd},
        {box, m_AddToFlexAtEnd, {{p_ItemToAdd, 1}}, kFailure},
        {box, m_AddToFlexAtEnd, {{p_ItemToAdd, Page()}}, kFailure},
        {box, m_AddToFlexAtEnd, {{p_ItemToAdd, box}}, kFailure},
        {inner, m_AddToFlexAtEnd, {{p_ItemToAdd, box}}, kFailure},
        {box, m_AddToFlexAtIndex, {{p_ItemToAdd, loose}}, kScriptMissingParameterError, p_InsertionIndex},
        {box,
         m_AddToFlexAtIndex,
         {{p_ItemToAdd, loose}, {p_InsertionIndex, 1}},
         kScriptInvalidValueError,
         p_InsertionIndex},
        {box,
         m_AddToFlexAtIndex,
         {{p_ItemToAdd, loose}, {p_InsertionIndex, -1}},
         kScriptInvalidValueError,
         p_InsertionIndex},
        {box,
         m_AddToFlexAfter,
         {{p_ItemToAdd, inner}, {p_ReferenceChild, loose}},
         kScriptInvalidValueError,
         p_ReferenceChild},
        {box, m_AddToFlexAfter, {{p_ItemToAdd, loose}, {p_ReferenceChild, document}}, kFailure},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        ExpectRefused(row.error, row.culprit, [&] { return Call(row.container, row.method, row.parameters); });
    }

    // Locked after the table, so that its rows meet an unlocked box and fail for their own
    // reasons. Both methods get the same two parameters, though adding at the end needs no
    // reference.
    ASSERT_THAT(Set(box, p_Locked, true), Succeeds());
    for (const ScriptID method : {m_AddToFlexAtEnd, m_AddToFlexBefore}) {
        ExpectRefused(kItemLockedError, {}, [&] {
            return Call(box, method, {{p_ItemToAdd, loose}, {p_ReferenceChild, inner}});
        });
    }
}

TEST_F(FlexScript, ANewObjectGoesToItsPageLayerAndPlace) {
    EXPECT_EQ(Query<IScript>(box)->GetObjectType({}), c_FlexObject);
    EXPECT_EQ(Parent(box), layer);
    // Without a place point the object is 10 by 10 and starts at the left top corner of the page.
    EXPECT_THAT(Bounds(box), Near(VoRect{-306, -396, -296, -386}));
    EXPECT_THAT(TakeEvents(), ElementsAre(UsageEvent{{"Creation", "Flex Layout", "apply", "flex-layout"},
                                                     {{"ui.view_type", "Scripting"}, {"event.count", 0}}}));

    // Neither the spread nor the layer is the one that the box went to, so the parameters must be
    // what leads the object there; the parent passed in is merely the document.
    const UIDRef second = AddSpread(), front = AddLayer({.name = "Front"});
    const UIDRef page{database, Query<ISpread>(second)->GetNthPageUID(0)};
    const VoPoint corner = Bounds(page).LeftTop();
    UIDRef made;
    ExpectUndoable([&] {
        made =
            NewFlexObject(document, {{p_DestinationPage, page}, {p_DestinationLayer, front}, {p_PlacePoint, {20, 30}}});
    });
    EXPECT_EQ(Parent(made), LayerOf(second, front));
    // The place point counts from the corner of the destination page.
    EXPECT_THAT(Bounds(made).LeftTop(), Near(corner + VoPoint{20, 30}));
    // A point of three numbers is no place point. It is passed over without an error, and the
    // object goes to the corner.
    EXPECT_THAT(Bounds(NewFlexObject(second, {{p_PlacePoint, {1, 2, 3}}})).LeftTop(), Near(corner));

    for (const ScriptID parameter : {p_DestinationPage, p_DestinationLayer}) {
        ExpectRefused(kScriptInvalidValueError, parameter, [&] {
            return Create(spread, c_FlexObject, {{parameter, box}});
        });
    }
}

TEST_F(FlexScript, ANewObjectLiesOnThePageOfItsPageOrGroupParent) {
    const UIDRef second = AddSpread({.pages = 2});
    // The second page of the spread, since falling back to the first one would otherwise go
    // unnoticed.
    const UIDRef page{database, Query<ISpread>(second)->GetNthPageUID(1)};
    const VoPoint corner = Bounds(page).LeftTop();
    const UIDRef made = NewFlexObject(page);
    // A page holds no items itself, so the object becomes a child of the spread's layer and takes
    // just its position from the page.
    EXPECT_EQ(Parent(made), LayerOf(second));
    EXPECT_THAT(Bounds(made).LeftTop(), Near(corner));

    // On the page, in the spread's own coordinates.
    const VoPoint at = Matrix(second).Inverse().Transform(corner);
    const UIDRef group = Group({Rectangle({at.x + 5, at.y + 5, at.x + 15, at.y + 15}, LayerOf(second)),
                                Rectangle({at.x + 25, at.y + 5, at.x + 35, at.y + 15}, LayerOf(second))},
                               LayerOf(second));
    const UIDRef member = NewFlexObject(group);
    EXPECT_EQ(Parent(member), group);
    // The object joins the group but is placed at the corner of the page under the group, not at
    // the group's own corner, which is 5 further in.
    EXPECT_THAT(Bounds(member).LeftTop(), Near(corner));

    // On no page, beside the spread's first page: on that page, not on the document's first.
    const VoPoint first = Bounds({database, Query<ISpread>(second)->GetNthPageUID(0)}).LeftTop();
    // The group spans from 500 to 470 left of the first page's edge, clear of the page.
    const VoPoint off = Matrix(second).Inverse().Transform(first);
    const UIDRef aside = Group({Rectangle({off.x - 500, off.y, off.x - 490, off.y + 10}, LayerOf(second)),
                                Rectangle({off.x - 480, off.y, off.x - 470, off.y + 10}, LayerOf(second))},
                               LayerOf(second));
    const UIDRef beside = NewFlexObject(aside);
    EXPECT_EQ(Parent(beside), aside);
    EXPECT_THAT(Bounds(beside).LeftTop(), Near(first));
}

TEST_F(FlexScript, OnlyContainersAndGroupsTakeANewObjectIn) {
    const UIDRef plain = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group({Rectangle({0, 0, 10, 10}), Rectangle({20, 0, 30, 10})});
    for (const UIDRef parent : {box, group}) {
        UIDRef made;
        ExpectUndoable([&] { made = NewFlexObject(parent); });
        EXPECT_EQ(Children(parent).back(), made);
    }
    // A plain rectangle as parent is no error: the object is made on the layer instead of inside
    // it.
    EXPECT_EQ(Parent(NewFlexObject(plain)), layer);
}

TEST_F(FlexScript, ADocumentListsAllContainersAndAnItemItsChildren) {
    // The container on the second spread is made first, so the listing below cannot be in order of
    // creation.
    const UIDRef later = NewFlexObject(AddSpread()), inner = NewFlexObject(box), innermost = NewFlexObject(inner);
    Rectangle({0, 0, 10, 10}, box);

    // Spreads come in their order, and within one a container follows the containers inside it.
    // Counted from the end, -1 is later and -2 is box.
    EXPECT_THAT(All(document, c_FlexObject), Gives({innermost, inner, box, later}));
    EXPECT_THAT(engine.GetNth(Query<IScript>(document), c_FlexObject, -2), Gives(box));
    // An item answers for its direct children alone, so innermost is not counted, and neither is
    // the rectangle.
    EXPECT_THAT(engine.Count(Query<IScript>(box), c_FlexObject), Gives(1));
    EXPECT_THAT(engine.GetNth(Query<IScript>(box), c_FlexObject, 0), Gives(inner));
}

}  // namespace
