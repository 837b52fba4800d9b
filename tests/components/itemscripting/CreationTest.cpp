/*
 * Creates page items through scripting requests and checks their class, parent, bounds, path or
 * members, and then how collections find them. Most tests pass the answer of Create through ItemOf
 * and query the resulting item, while ExpectRefused names the error and the ID that a bad request
 * must blame. Some tests change the engine's context, its version or isFVX, which alters how the
 * same request is answered.
 */
#include "ItemScriptFixture.h"
#include "host/geometry/IPathGeometry.h"
#include "host/items/IImageAttributes.h"
#include "pageitems/paths/IRegPolyPrefs.h"

using testing::ElementsAre;

namespace {

class ScriptCreation : public ItemScriptFixture {
protected:
    // Answers 0 when the new item has no path, so the caller sees a failed comparison instead of a
    // null dereference.
    int32_t PolygonPoints(const Parameters& parameters) {
        const auto path = Query<IPathGeometry>(ItemOf(Create(Page(), c_Polygon, parameters)));
        return path ? path->GetNumPoints(0) : 0;
    }
};

TEST_F(ScriptCreation, ShapesStartSmallAtTheCornerOfTheirPage) {
    for (const ScriptID type : {c_Rectangle, c_Oval, c_GraphicLine, c_Polygon, c_TextFrame, c_CodeEntf}) {
        UIDRef item;
        ExpectUndoable([&] { item = ItemOf(Create(Page(), type)); });
        ASSERT_TRUE(item);
        // This one type comes back as an ordinary text frame; the others report the type they were
        // created with.
        EXPECT_EQ(Query<IScript>(item)->GetObjectType(engine.context), type == c_CodeEntf ? c_TextFrame : type);
        // A square of 10 by 10: -306 + 10 = -296 and -396 + 10 = -386.
        EXPECT_EQ(Bounds(item), (VoRect{-306, -396, -296, -386}));
        EXPECT_EQ(Parent(item), layer);
    }
    ExpectRefused(kFailure, {}, [&] { return Create(Page(), c_HtmlItem); });
}

TEST_F(ScriptCreation, InsideAnItemTheyStartAtItsOwnOrigin) {
    for (const ScriptID type : {c_Oval, c_TextFrame}) {
        const UIDRef frame = Frame({0, 0, 50, 50});
        SetMatrix(frame, VoMatrix::Translation({20, 30}));
        // The frame's matrix moves its inner origin to (20, 30), so a shape of 10 by 10 starting
        // there ends at (30, 40).
        EXPECT_EQ(Bounds(ItemOf(Create(frame, type))), (VoRect{20, 30, 30, 40}));
    }
}

TEST_F(ScriptCreation, GraphicsGetTheClassAskedFor) {
    for (const auto& [type, boss] : {std::pair{c_Image, kImageItemBoss},
                                     {c_SVG, kSVGItemBoss},
                                     {c_MathMLItem, kSVGItemBoss},
                                     {c_WMF, kWMFItemBoss},
                                     {c_PICT, kPICTItemBoss},
                                     {c_EPS, kEPSItemBoss},
                                     {c_PlacedHostPage, kPlacedPageItemBoss},
                                     {c_PDF, kPDFItemBoss},
                                     {c_EPSText, kEPSTextItemBoss}}) {
        const UIDRef frame = Rectangle({0, 0, 50, 50});
        UIDRef graphic;
        // The copy type = type is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        ExpectUndoable([&, type = type] { graphic = ItemOf(Create(frame, type)); });
        EXPECT_EQ(GetClass(graphic), boss);
        EXPECT_EQ(Parent(graphic), frame);
        EXPECT_EQ(Has<IImageAttributes>(graphic), type == c_Image);
    }
    const UIDRef image = ItemOf(Create(Frame({0, 0, 50, 50}), c_Image));
    // The attributes must survive both the redo, which brings the image back, and the trip through
    // the saved file.
    Undo();
    Redo();
    SaveAndOpen();
    for (const auto& [tag, value] :
         {std::pair{100, 1}, {101, 1}, {102, 8}, {103, 2}, {106, 3}, {108, 0x480000}, {109, 0x480000}, {138, 1}}) {
        EXPECT_EQ(Query<IImageAttributes>(Reopened(image))->Get(ImageTag{tag}), value);
    }
}

TEST_F(ScriptCreation, PolygonsTakeTheirShapeFromParametersOrPreferences) {
    QuerySessionPreferences<IRegPolyPrefs>()->SetNumSides(5);
    EXPECT_EQ(PolygonPoints({}), 5);
    // A value that is not a number is passed over in favour of the preference, unlike a number out
    // of range, which is refused below.
    EXPECT_EQ(PolygonPoints({{p_NumberOfSides, "many"}}), 5);
    EXPECT_EQ(PolygonPoints({{p_NumberOfSides, 3}}), 3);
    // An inset adds one point for each side: 100 + 100 = 200. Both values are the largest
    // accepted.
    EXPECT_EQ(PolygonPoints({{p_NumberOfSides, 100}, {p_InsetPercentage, 100}}), 200);

    // The side counts lie just outside 3 to 100. The last inset is 2 to the power of 32, whose low
    // 32 bits are zero, so it would pass as 0 if it were cut to 32 bits before the range check.
    for (const auto& bad : Parameters{{p_NumberOfSides, 2},
                                      {p_NumberOfSides, 101},
                                      {p_InsetPercentage, -1},
                                      {p_InsetPercentage, 101},
                                      {p_InsetPercentage, 4294967296.0}}) {
        ExpectRefused(kScriptRangeError, bad.first, [&] { return Create(Page(), c_Polygon, {bad}); });
    }
}

TEST_F(ScriptCreation, AGroupTakesEachItemOfItsOwnSpreadOnce) {
    const UIDRef a = Rectangle({0, 0, 10, 10}), b = Rectangle({20, 0, 30, 10});
    const UIDRef elsewhere = Rectangle({0, 0, 10, 10}, LayerOf(AddSpread()));
    const UIDRef otherDocument = Documents::New();
    const UIDRef foreign = ItemOf(Create(otherDocument, c_Rectangle));

    ExpectRefused(kScriptMissingParameterError, p_GroupItems, [&] { return Create(Page(), c_Group); });
    // In turn: an item on another spread, one in another document, a single item named twice, and
    // a value that is no item.
    for (const ScriptValue& members : {ScriptValue{a, elsewhere}, {b, foreign}, {a, a}, {a, 3}}) {
        ExpectRefused(kScriptInvalidValueError, p_GroupItems, [&] {
            return Create(Page(), c_Group, {{p_GroupItems, members}});
        });
    }
    UIDRef group;
    // A repeated item is dropped rather than refused, as long as two different ones remain.
    ExpectUndoable([&] { group = ItemOf(Create(Page(), c_Group, {{p_GroupItems, {a, b, a}}})); });
    EXPECT_THAT(Children(group), ElementsAre(a, b));
}

TEST_F(ScriptCreation, InterchangeAppendsItsGroupsEvenWhenEmpty) {
    const UIDRef a = Rectangle({0, 0, 10, 10}), b = Rectangle({20, 0, 30, 10}), front = Oval({0, 0, 5, 5});
    engine.context.isFVX = true;
    const UIDRef full = ItemOf(Create(Page(), c_Group, {{p_GroupItems, {a, b}}}));
    const UIDRef empty = ItemOf(Create(Page(), c_Group));
    // The full group lies in front of the oval although its members were behind it, and the group
    // without p_GroupItems, refused in ordinary scripting, follows as the frontmost.
    EXPECT_THAT(Children(layer), ElementsAre(front, full, empty));

    // A group cannot go into one of its own members.
    ExpectNoChange([&] { EXPECT_NE(Create(full, c_Group, {{p_GroupItems, full}}).error, kSuccess); });
}

TEST_F(ScriptCreation, CollectionsAreCountedIndexedAndSearchedByLabel) {
    const UIDRef back = Rectangle({0, 0, 10, 10}), oval = Oval({0, 0, 10, 10}), front = Rectangle({0, 0, 10, 10});
    const auto parent = Query<IScript>(spread);
    // Collections run from front to back, the reverse of the order of creation, so index -1 below
    // is the backmost rectangle.
    EXPECT_THAT(All(spread, c_PageItem), Gives({front, oval, back}));
    EXPECT_THAT(engine.Count(parent, c_Rectangle), Gives(2));
    EXPECT_THAT(engine.GetNth(parent, c_Rectangle, -1), Gives(back));

    for (const UIDRef& item : {back, front}) Set(item, p_CodePtag, "box");
    EXPECT_THAT(engine.GetByName(parent, c_PageItem, ScriptValue("box")), Gives({front, back}));
    EXPECT_THAT(engine.GetByName(parent, c_PageItem, ScriptValue(3)), FailsWith(kScriptInvalidValueError));
    ExpectAssertion("Unsupported access data type");
    // At this version a search by name answers with the frontmost match alone instead of a list of
    // them all.
    engine.context.version = kRk5ScriptVersion;
    EXPECT_THAT(engine.GetByName(parent, c_PageItem, ScriptValue("box")), Gives(front));
}

TEST_F(ScriptCreation, AllItemsAndGraphicsReachEveryDepth) {
    const UIDRef frame = Frame({0, 0, 10, 10}), image = Graphic(frame, {0, 0, 10, 10});
    const UIDRef oval = Oval({0, 0, 10, 10}), inner = Group({frame, oval}), line = Line({0, 0}, {5, 5});
    const UIDRef outer = Group({inner, line});
    // Siblings come front to back, and a container comes before its contents: inner precedes oval
    // and frame, and frame precedes image.
    EXPECT_THAT(Get(outer, p_AllPageItems), Gives({line, inner, oval, frame, image}));
    EXPECT_EQ(ScriptValue(Get(document, p_AllGraphics)).Items(), std::vector{image});
    // A layer without items answers with an empty list, not an error.
    EXPECT_THAT(Get(AddLayer({.name = "Empty"}), p_AllPageItems), Gives({}));
    ExpectRefused(kScriptReadOnlyError, p_AllPageItems, [&] { return Set(outer, p_AllPageItems, {}); });
}

}  // namespace
