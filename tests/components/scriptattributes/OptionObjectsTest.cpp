/*
 * Checks option objects, which scripts reach through a property of a frame, group, document or
 * application and then set like any other object. The fitting options act on the content of a
 * frame, the layout attributes are kept on the frame itself, and the polygon preferences belong to
 * the application. The tests cover unit conversion, ranges, undo and what happens when one bad
 * value is part of a request.
 */
#include "host/attributes/IGraphicAttributeOwner.h"
#include "pageitems/ImplementationIDs.h"
#include "scripting/ScriptTable.h"
#include "support/ScriptFixture.h"

namespace {

// Options served on a class that has no options object, as a host might bind them by mistake.
const ScriptTable kMisboundOptions{
    Provider(kFrameFittingScriptProviderImpl).Properties({c_Oval}, {p_LeftCrop}),
    Provider(kLayoutAttributesScriptProviderImpl).Properties({c_Oval}, {p_LayoutWidth}),
};

// The graphic is placed in the frame, so the frame has to be declared first. The fitting options
// are read from the frame and stay tied to it through the test.
class OptionObjects : public ScriptFixture {
protected:
    const UIDRef frame = Frame({0, 0, 100, 50});
    const UIDRef graphic = Graphic(frame, {0, 0, 20, 20});
    const ScriptValue fitting = Get(frame, p_FrameFittingOptions);
};

// Under version 4 the options are stored and the graphic stays where it is. Under version 5 a put
// also refits the content.
TEST_F(OptionObjects, FittingOptionsPlaceTheContentFromVersionFiveOn) {
    EXPECT_THAT(Get(fitting, p_FittingAlignment), Gives(en_CenterAnchor));
    const Parameters options{{p_FittingOnEmptyFrame, en_ContentToFrame},
                             {p_FittingAlignment, en_TopLeftAnchor},
                             {p_LeftCrop, 1},
                             {p_TopCrop, 2},
                             {p_RightCrop, 9},
                             {p_BottomCrop, 8}};
    engine.context.version = kRk4ScriptVersion;
    EXPECT_THAT(Set(fitting, options), Succeeds());
    for (const auto& [property, value] : options) EXPECT_THAT(Get(fitting, property), Gives(value));
    EXPECT_EQ(Bounds(graphic), (VoRect{0, 0, 20, 20}));

    // Ten by ten points of the graphic are left to fill the frame.
    engine.context.version = kRk5ScriptVersion;
    ExpectUndoable([&] { EXPECT_THAT(Set(fitting, p_AutoFit, true), Succeeds()); });
    EXPECT_THAT(Get(fitting, p_AutoFit), Gives(true));
    // The crops take 1 and 9 from the width of 20 and 2 and 8 from the height, leaving 10 by 10.
    // Filling 100 by 50 scales by 10 and 5, so the graphic becomes 200 by 100. Its left edge lies
    // 1 times 10 outside the frame and its top edge 2 times 5.
    EXPECT_EQ(Bounds(graphic), (VoRect{-10, -10, 190, 90}));

    ExpectRefused(kScriptRangeError, p_LeftCrop, [&] { return Set(fitting, {{p_TopCrop, 0}, {p_LeftCrop, 8641}}); });
}

// Members that disagree give en_Unassigned here, where the graphic properties of a group would
// fail with kMixedValuesError.
TEST_F(OptionObjects, AGroupsAlignmentMayBeMixed) {
    const UIDRef group = Group(UIDList(database, {frame.uid, Frame({0, 0, 5, 5}).uid}));
    Set(fitting, p_FittingAlignment, en_BottomRightAnchor);
    EXPECT_THAT(Get(Get(group, p_FrameFittingOptions), p_FittingAlignment), Gives(en_Unassigned));
}

// A crop set through the defaults is read through the document as well. The application has
// options of its own, which stay at 0.
TEST_F(OptionObjects, TheDocumentAndItsDefaultsShareTheirFittingOptions) {
    const ScriptValue ofDefaults = Get(Get(document, p_PageItemDefaults), p_FrameFittingOptions);
    ExpectUndoable([&] { Set(ofDefaults, p_LeftCrop, 3); });
    EXPECT_THAT(Get(Get(document, p_FrameFittingOptions), p_LeftCrop), Gives(3));
    EXPECT_THAT(Get(Get(Application(), p_FrameFittingOptions), p_LeftCrop), Gives(0));
}

// Positions and sizes are multiplied by the unit of their axis when stored, so x of -1 becomes -2
// and y of 2 becomes 20. A script in the same units reads back what it wrote.
TEST_F(OptionObjects, LayoutAttributesAreStoredInPoints) {
    const ScriptValue layout = Get(frame, p_TransformAttributeOptions);
    engine.context.horizontalUnit = 2;
    engine.context.verticalUnit = 10;
    const Parameters values{
        {p_LayoutPositionX, -1},      {p_LayoutPositionY, 2},          {p_LayoutWidth, 3},
        {p_LayoutHeight, 4},          {p_CodeTLRp, en_FromPageMargin}, {p_CodeTTrP, en_FromPageEdge},
        {p_CodeTARa, en_CenterAnchor}};
    ExpectUndoable([&] { EXPECT_THAT(Set(layout, values), Succeeds()); });
    for (const auto& [property, value] : values) EXPECT_THAT(Get(layout, property), Gives(value));
    const auto owner = Query<IGraphicAttributeOwner>(frame);
    EXPECT_EQ(owner->Get<VoReal>(kLayoutPositionXAttrBoss), -2);
    EXPECT_EQ(owner->Get<VoReal>(kLayoutPositionYAttrBoss), 20);
    EXPECT_EQ(owner->Get<VoReal>(kLayoutWidthAttrBoss), 6);
    EXPECT_EQ(owner->Get<VoReal>(kLayoutHeightAttrBoss), 40);
    // A negative position is accepted above, but a negative width is not, and the valid height
    // ahead of it must not be applied either.
    ExpectRefused(kScriptRangeError, p_LayoutWidth, [&] {
        return Set(layout, {{p_LayoutHeight, 1}, {p_LayoutWidth, -1}});
    });
}

// The misbound table lets an oval receive these properties although it has no options to hold
// them. Both get and put must fail and change nothing.
TEST_F(OptionObjects, AnObjectWithoutOptionsIsRefused) {
    const UIDRef oval = Oval({0, 0, 10, 10});
    for (const ScriptID property : {p_LeftCrop, p_LayoutWidth}) {
        EXPECT_THAT(Get(oval, property), FailsWith(kFailure));
        ExpectRefused(kFailure, {}, [&] { return Set(oval, property, 1); });
    }
    ExpectAssertion("gasu != nil");
}

TEST_F(OptionObjects, PolygonPreferencesKeepTheirRanges) {
    const ScriptValue polygon = Get(Application(), p_PolygonPreferences);
    // The order matters for the end of the test: the last accepted values, 40 for the inset and
    // 100 for the sides, are the ones that must survive all refusals.
    const Parameters accepted{{p_NumberOfSides, 3},
                              {p_InsetPercentage, 100},
                              {p_InsetPercentage, 0},
                              {p_InsetPercentage, 40},
                              {p_NumberOfSides, 100}};
    for (const auto& [property, value] : accepted) {
        EXPECT_THAT(Set(polygon, property, value), Succeeds());
        EXPECT_THAT(Get(polygon, property), Gives(value));
    }
    const Parameters refused{{p_NumberOfSides, 2},
                             {p_NumberOfSides, 101},
                             {p_NumberOfSides, -5},
                             {p_InsetPercentage, 101},
                             {p_InsetPercentage, -1}};
    for (const auto& [property, value] : refused) {
        EXPECT_THAT(Set(polygon, property, value), FailsWith(kScriptRangeError, property));
    }
    // The number of sides is valid and comes first, yet it must not be stored, because the inset
    // in the same request is text.
    EXPECT_THAT(Set(polygon, {{p_NumberOfSides, 5}, {p_InsetPercentage, "deep"}}),
                FailsWith(kScriptInvalidValueError, p_InsetPercentage));
    EXPECT_THAT(Get(polygon, p_NumberOfSides), Gives(100));
    EXPECT_THAT(Get(polygon, p_InsetPercentage), Gives(40));
}

}  // namespace
