/*
 * Sets graphic properties through the script interface, reads them back, and in places compares
 * them with the attributes stored on the page item. Each test starts from the fixture's rectangle,
 * its swatches and the document's page item defaults, and adds ovals, groups or graphics where it
 * needs them. The shared engine.context decides how a request is read: script version, measurement
 * units and the isFVX flag change both what a put does and what a get returns. A test that alters
 * the context therefore affects each later request in its body, until it assigns the context
 * again.
 */
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "scripting/PrivateScriptUtils.h"
#include "scripting/ScriptRequestData.h"
#include "support/ScriptFixture.h"

namespace {

// The order is left, top, right, bottom. The box starts at the origin, so the outside stroke of 6
// points tested below gives bounds of {-6, -6, 106, 56}.
constexpr VoRect kBox{0, 0, 100, 50};

// GoogleTest builds a new fixture object for each test, so no test sees another's rectangle or red
// swatch. The members are initialised in the order they are declared, after the base class, whose
// database, document and workspace they use.
class GraphicAttributes : public ScriptFixture {
protected:
    // The style list yields a bare UID, which is paired with the test's database here because a
    // script value for a style needs the full reference.
    UIDRef Style(ClassID kind) const {
        return {database, Query<IStrokeStyleList>(workspace)->GetStrokeType(kind).style};
    }

    // Reads the attribute from the item itself and bypasses the script provider, so it shows the
    // stored form and not the scripted one. The result of QueryAttribute is dereferenced at once,
    // so ask only for attributes that the item carries.
    AttributeValue Stored(ClassID attribute) const {
        return Query<IGraphicAttributeOwner>(item)->QueryAttribute(attribute)->GetValue();
    }

    const UIDRef item = Rectangle(kBox);
    const UIDRef none{database, Utils<ISwatchUtils>()->GetNoneSwatchUID(database)};
    const UIDRef black{database, Utils<ISwatchUtils>()->GetBlackSwatchUID(database)};
    const UIDRef red{database, Utils<ISwatchUtils>()->CreateColorSwatch(database, {1, 0, 0})};
    // This is a script object reached through a property, not a UIDRef, yet it can be a target of
    // Set and Get just as the item can.
    const ScriptValue defaults = Get(document, p_PageItemDefaults);
};

// The rows run in order on the same two targets, and some lean on earlier ones. The stroke weight
// comes before the alignment, because an item without a weight keeps the centre alignment. The row
// for p_CornerEffect writes the first corner's attribute again and expects kInvalidClass in place
// of the rounded corner set earlier.
TEST_F(GraphicAttributes, EachPropertyHasItsOwnAttribute) {
    struct Case {
        ScriptID property;
        ScriptValue value;
        ClassID attribute;
        // What the attribute must hold, which often differs in type from the scripted value: a
        // tint of 10 is stored as the real 10., en_OutsideAlignment as the integer 2, and a corner
        // option as a class ID.
        AttributeValue stored;
    };
    const Case cases[] = {
        {p_FillColor, red, kFillSwatchAttrBoss, red.uid},
        {p_StrokeColor, red, kStrokeSwatchAttrBoss, red.uid},
        {p_GapColor, black, kGapSwatchAttrBoss, black.uid},
        {p_FillTint, 10, kFillTintAttrBoss, 10.},
        {p_StrokeTint, 20, kStrokeTintAttrBoss, 20.},
        {p_GapTint, 0, kGapTintAttrBoss, 0.},
        {p_OverprintFill, true, kFillOverprintAttrBoss, true},
        {p_OverprintStroke, true, kStrokeOverprintAttrBoss, true},
        {p_GapOverprint, true, kGapOverprintAttrBoss, true},
        {p_Nonprinting, true, kNonprintingAttrBoss, true},
        {p_StrokeWeight, 800, kStrokeWeightAttrBoss, 800.},
        {p_StrokeAlignment, en_OutsideAlignment, kStrokeAlignmentAttrBoss, 2},
        {p_StrokeType, Style(kDashedStrokeBoss), kGraphicStyleStrokeLineImplAttrBoss,
         StrokeType{kDashedStrokeBoss, Style(kDashedStrokeBoss).uid}},
        {p_MiterLimit, 500, kMiterLimitAttrBoss, 500.},
        {p_EndCap, en_ProjectingCap, kEndCapAttrBoss, 2},
        {p_EndJoin, en_RoundJoin, kEndJoinAttrBoss, 1},
        {p_LeftLineEnd, en_ArrowLineEnd, kLeftLineEndAttrBoss, "ArrowLineEnd"_class},
        {p_RightLineEnd, en_CircleLineEnd, kRightLineEndAttrBoss, "CircleLineEnd"_class},
        {p_LeftArrowHeadScale, 1, kLeftArrowheadScaleAttrBoss, 1.},
        {p_RightArrowHeadScale, 1000, kRightArrowheadScaleAttrBoss, 1000.},
        {p_ArrowHeadAlignment, en_OutsidePath, kArrowheadAlignmentAttrBoss, 1},
        {p_CornerOption1, en_RoundedCorner, kCornerOption1AttrBoss, kRoundedCornerBoss},
        {p_CornerOption2, en_BevelCorner, kCornerOption2AttrBoss, kBevelCornerBoss},
        {p_CornerOption3, en_InverseRoundedCorner, kCornerOption3AttrBoss, kInverseRoundedCornerBoss},
        {p_CornerOption4, en_RoundedCorner, kCornerOption4AttrBoss, kRoundedCornerBoss},
        {p_CornerEffect, en_None, kCornerOption1AttrBoss, kInvalidClass},
        {p_CornerRadius1, 1, kCornerRadius1AttrBoss, 1.},
        {p_CornerRadius2, 2, kCornerRadius2AttrBoss, 2.},
        {p_CornerRadius3, 3, kCornerRadius3AttrBoss, 3.},
        {p_CornerRadius4, 4, kCornerRadius4AttrBoss, 4.},
        {p_GradientFillAngle, -360, kGradientFillAngleAttrBoss, -360.},
        {p_GradientFillLength, 1000, kGradientFillLengthAttrBoss, 1000.},
        {p_GradientFillStart, {1, 2}, kGradientFillStartAttrBoss, VoPoint{1, 2}},
        {p_GradientFillHiliteLength, 500, kGradientFillHiliteLengthAttrBoss, 500.},
        {p_GradientFillHiliteAngle, -5, kGradientFillHiliteAngleAttrBoss, -5.},
        {p_GradientStrokeAngle, -6, kGradientStrokeAngleAttrBoss, -6.},
        {p_GradientStrokeLength, 700, kGradientStrokeLengthAttrBoss, 700.},
        {p_GradientStrokeStart, {3, 4}, kGradientStrokeStartAttrBoss, VoPoint{3, 4}},
        {p_GradientStrokeHiliteLength, 800, kGradientStrokeHiliteLengthAttrBoss, 800.},
        {p_GradientStrokeHiliteAngle, -9, kGradientStrokeHiliteAngleAttrBoss, -9.},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row.attribute));
        for (const ScriptValue& target : std::vector<ScriptValue>{item, defaults}) {
            // The change must still be in place when ExpectUndoable returns, since the next line
            // reads the new value.
            ExpectUndoable([&] { EXPECT_THAT(Set(target, row.property, row.value), Succeeds()); });
            EXPECT_THAT(Get(target, row.property), Gives(row.value));
        }
        // Only the item's attribute is looked up here. The defaults are checked through their
        // script value alone.
        EXPECT_TRUE(Stored(row.attribute) == row.stored);
    }
}

// Each bad value travels in one request behind a valid red stroke colour. A provider that applied
// properties as it met them would leave the red stroke behind, and the refusal would not be clean.
TEST_F(GraphicAttributes, ABadValueRefusesTheWholeRequest) {
    // These two come from the application's defaults and not from the document's, so they have the
    // right kind but belong elsewhere.
    const ScriptValue foreignSwatch = Get(Get(Application(), p_PageItemDefaults), p_FillColor);
    const ScriptValue foreignStyle = Get(Get(Application(), p_PageItemDefaults), p_StrokeType);
    // The expected error must also name the offending property, value.first, and not the valid
    // p_StrokeColor that precedes it.
    const auto expectAll = [&](ErrorCode error, const Parameters& values) {
        for (const auto& value : values) {
            ExpectRefused(error, value.first, [&] { return Set(item, {{p_StrokeColor, red}, value}); });
        }
    };
    // Several of these sit just past an accepted value: tints of 100 and -1 pass while 101 and -2
    // fail, and a weight of 800 passes while 801 fails. A weight of -0.5 is refused although -1 is
    // accepted, so the lower limit is not a plain minimum.
    expectAll(kScriptRangeError, {{p_FillTint, 101},
                                  {p_FillTint, -2},
                                  {p_MiterLimit, 0.5},
                                  {p_StrokeWeight, 801},
                                  {p_StrokeWeight, -0.5},
                                  {p_CornerRadius, 801},
                                  {p_GradientFillAngle, 361}});
    // These fail by kind and not by size. An enumerator of another property is refused, such as
    // en_RoundJoin for an end cap, the number 1 does not pass for a boolean, and a point must not
    // have three coordinates.
    expectAll(kScriptInvalidValueError, {{p_FillColor, item},
                                         {p_FillColor, foreignSwatch},
                                         {p_FillColor, nullptr},
                                         {p_StrokeType, red},
                                         {p_StrokeType, foreignStyle},
                                         {p_StrokeWeight, "thick"},
                                         {p_StrokeAlignment, en_None},
                                         {p_EndCap, en_RoundJoin},
                                         {p_LeftLineEnd, en_RoundedCorner},
                                         {p_CornerOption, true},
                                         {p_Nonprinting, 1},
                                         {p_GradientFillStart, {1, 2, 3}}});
}

// A tint has two spellings for full, 100 and -1. Both are stored as 100 and both read back as -1,
// so a script that writes 100 does not get 100 returned.
TEST_F(GraphicAttributes, MinusOneIsTheFullTintAndAnAcceptedWeight) {
    for (const int32_t full : {100, -1}) {
        // Starting each round from 40 proves that the put did the work; otherwise the second round
        // would pass on the value left by the first.
        Set(item, p_StrokeTint, 40);
        EXPECT_THAT(Set(item, p_StrokeTint, full), Succeeds());
        EXPECT_THAT(Get(item, p_StrokeTint), Gives(-1));
        EXPECT_TRUE(Stored(kStrokeTintAttrBoss) == AttributeValue(100.));
    }
    EXPECT_THAT(Set(item, p_StrokeWeight, -1), Succeeds());
    EXPECT_THAT(Get(item, p_StrokeWeight), Gives(-1));
}

// On an item en_Nothing is accepted and ignored, which differs from the find and change
// preferences, where it removes a criterion.
TEST_F(GraphicAttributes, NothingChangesNothingOnAnItem) {
    for (const ScriptID property : {p_FillColor, p_StrokeWeight, p_StrokeType, p_LeftLineEnd}) {
        ExpectNoChange([&] { EXPECT_THAT(Set(item, property, en_Nothing), Succeeds()); });
    }
}

// A put on a group reaches its members, and a get answers only while the members agree. A placed
// graphic accepts a fill colour but has no stroke, so stroke properties give kNoValueError for
// both get and put.
TEST_F(GraphicAttributes, AGroupStandsForItsMembersAndAGraphicTakesNoStroke) {
    const UIDRef other = Oval(kBox), group = Group(UIDList(database, {item.uid, other.uid}));
    EXPECT_THAT(Set(group, p_FillTint, 30), Succeeds());
    EXPECT_THAT(Get(other, p_FillTint), Gives(30));
    EXPECT_THAT(Get(group, p_FillTint), Gives(30));

    const Parameters differences{{p_FillTint, 40},
                                 {p_StrokeWeight, 2},
                                 {p_CornerOption, en_BevelCorner},
                                 {p_StrokeType, Style(kDashedStrokeBoss)}};
    // Only one member receives these values, so the group now disagrees on each of them.
    Set(other, differences);
    for (const auto& [property, value] : differences) EXPECT_THAT(Get(group, property), FailsWith(kMixedValuesError));
    // Here the put itself fails. Neither member was given an alignment, but they now differ in
    // stroke weight and type.
    EXPECT_THAT(Set(group, p_StrokeAlignment, en_InsideAlignment), FailsWith(kMixedValuesError));

    const UIDRef graphic = Graphic(Frame(kBox), kBox);
    EXPECT_THAT(Set(graphic, p_FillColor, red), Succeeds());
    EXPECT_THAT(Get(graphic, p_StrokeTint), FailsWith(kNoValueError));
    EXPECT_THAT(Set(graphic, p_StrokeWeight, 1), FailsWith(kNoValueError));
}

// The put runs under the row's context and the corners are then read under a default one. With a
// horizontal unit of 2, a radius of 5 becomes 10 for versions 5 and 4, but stays 5 for version 2
// and for isFVX. Version 5 touches the first corner only, so the others keep en_None and 12.
// Versions 4 and 2 set the option and the radius on all four. With isFVX the other corners keep
// en_None while their radii read 5.
TEST_F(GraphicAttributes, OnlyOlderScriptsSetAllCorners) {
    struct Case {
        RequestContext context;
        ScriptID option;
        VoReal firstRadius, otherRadius;
    };
    for (const Case& row :
         {Case{{.version = kRk5ScriptVersion}, en_None, 10, 12},
          Case{{.version = kRk4ScriptVersion}, en_BevelCorner, 10, 10},
          Case{{.version = kRk2ScriptVersion}, en_BevelCorner, 5, 5}, Case{{.isFVX = true}, en_None, 5, 5}}) {
        // Each row needs an untouched rectangle, because corners set by an earlier row would hide
        // what this one leaves alone.
        const UIDRef target = Rectangle(kBox);
        engine.context = row.context;
        engine.context.horizontalUnit = 2;
        EXPECT_THAT(Set(target, {{p_CornerOption, en_BevelCorner}, {p_CornerRadius, 5}}), Succeeds());
        EXPECT_THAT(Get(target, p_CornerRadius), Gives(5));
        // Without this reset the unit of 2 would also apply to the reads below, and the 10 could
        // not be told from a 5.
        engine.context = {};
        EXPECT_THAT(Get(target, p_CornerOption1), Gives(en_BevelCorner));
        EXPECT_THAT(Get(target, p_CornerRadius1), Gives(row.firstRadius));
        for (const ScriptID corner : {p_CornerOption2, p_CornerOption3, p_CornerOption4}) {
            EXPECT_THAT(Get(target, corner), Gives(row.option));
        }
        for (const ScriptID corner : {p_CornerRadius2, p_CornerRadius3, p_CornerRadius4}) {
            EXPECT_THAT(Get(target, corner), Gives(row.otherRadius));
        }
    }
}

// The attribute is applied directly, since a script put would refuse a corner class as a line end.
// Reading it then fails and asserts, because no enumerator matches the class, while the other line
// end still reads normally.
TEST_F(GraphicAttributes, AClassThatScriptsCannotNameIsReported) {
    Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kLeftLineEndAttrBoss, kBevelCornerBoss)}, item);
    EXPECT_THAT(Get(item, p_LeftLineEnd), FailsWith(kFailure));
    ExpectAssertion("failed to find a scripting enum");
    EXPECT_THAT(Get(item, p_RightLineEnd), Gives(en_None));
}

// The number of broadcasts on the attribute list stands for the number of commands. A fill
// gradient property sent together with the fill colour takes two. A stroke gradient angle with a
// fill colour takes one, as the two do not depend on each other.
TEST_F(GraphicAttributes, OneRequestIsOneCommandUnlessAGradientNeedsItsColour) {
    const auto commandsFor = [&](const Parameters& values) {
        const BroadcastLog log(document);
        EXPECT_THAT(Set(item, values), Succeeds());
        return log.On(IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST).size();
    };
    EXPECT_EQ(commandsFor({{p_GradientStrokeAngle, 5}, {p_FillTint, 5}, {p_FillColor, red}}), 1u);
    EXPECT_EQ(commandsFor({{p_GradientFillAngle, 5}, {p_GradientFillLength, 5}, {p_FillColor, black}}), 2u);
}

// A weight given to an unstroked item also brings a stroke colour: black at first, or the
// defaults' colour once that is set. A colour in the same request wins. Version 4 and isFVX add
// none.
TEST_F(GraphicAttributes, AFirstWeightBringsAColourForNewerScripts) {
    const auto colourAfter = [&](const Parameters& values) {
        const UIDRef target = Rectangle(kBox);
        EXPECT_THAT(Set(target, values), Succeeds());
        return Get(target, p_StrokeColor);
    };
    EXPECT_THAT(colourAfter({{p_StrokeWeight, 1}}), Gives(black));
    EXPECT_THAT(colourAfter({{p_StrokeWeight, 1}, {p_StrokeColor, red}}), Gives(red));
    Set(defaults, p_StrokeColor, red);
    EXPECT_THAT(colourAfter({{p_StrokeWeight, 1}}), Gives(red));
    // The defaults are still red at this point, so reading none shows that these scripts do not
    // consult them.
    engine.context = {.version = kRk4ScriptVersion};
    EXPECT_THAT(colourAfter({{p_StrokeWeight, 1}}), Gives(none));
    engine.context = {.isFVX = true};
    EXPECT_THAT(colourAfter({{p_StrokeWeight, 1}}), Gives(none));
}

// Giving the defaults a weight makes their stroke black, and a weight of 0 removes the colour and
// returns the alignment to the centre. The alignment is listed before the weight in the first
// request and still holds, so the order within a request does not decide.
TEST_F(GraphicAttributes, TheDefaultsHaveAColourExactlyWhenTheyHaveAWeight) {
    EXPECT_THAT(Set(defaults, {{p_StrokeAlignment, en_InsideAlignment}, {p_StrokeWeight, 2}}), Succeeds());
    EXPECT_THAT(Get(defaults, p_StrokeColor), Gives(black));
    EXPECT_THAT(Get(defaults, p_StrokeAlignment), Gives(en_InsideAlignment));
    ExpectUndoable([&] { Set(defaults, p_StrokeWeight, 0); });
    EXPECT_THAT(Get(defaults, p_StrokeColor), Gives(none));
    EXPECT_THAT(Get(defaults, p_StrokeAlignment), Gives(en_CenterAlignment));
}

// Without a weight the alignment put succeeds but has no effect. With a stroke unit of 3, a weight
// of 2 is 6 points, which an outside alignment adds on each side of the box.
TEST_F(GraphicAttributes, AlignmentNeedsAWeightWhichIsInStrokeUnits) {
    EXPECT_THAT(Set(item, p_StrokeAlignment, en_OutsideAlignment), Succeeds());
    EXPECT_THAT(Get(item, p_StrokeAlignment), Gives(en_CenterAlignment));
    engine.context.strokeUnit = 3;
    EXPECT_THAT(Set(item, {{p_StrokeAlignment, en_OutsideAlignment}, {p_StrokeWeight, 2}}), Succeeds());
    EXPECT_EQ(StrokeBounds(item), (VoRect{-6, -6, 106, 56}));
    // Version 1.0 reads the weight without dividing by the stroke unit, so the same stroke gives 6
    // and not 2.
    engine.context.version = {1, 0};
    EXPECT_THAT(Get(item, p_StrokeWeight), Gives(6));
}

// The error depends on the target: an item with an undashed stroke reports missing data, while the
// defaults report no value.
TEST_F(GraphicAttributes, OnlyDashedStrokesHaveDashes) {
    EXPECT_THAT(Get(item, p_StrokeDashAndGap), FailsWith(kScriptMissingDataError));
    EXPECT_THAT(Get(defaults, p_StrokeDashAndGap), FailsWith(kNoValueError));
    const ScriptValue six{1, 2, 3, 4, 5, 6};
    const UIDRef dashed = Style(kDashedStrokeBoss);
    ExpectUndoable([&] {
        // The dashes come before the dashed type in this request and must still be kept, although
        // the item is not dashed when the request begins.
        Set(item, {{p_StrokeDashAndGap, six}, {p_StrokeCornerAdjustment, en_AdjustGaps}, {p_StrokeType, dashed}});
    });
    // Six numbers are accepted and a seventh is not. An entry that is not a number and a value
    // that is not a list are refused too.
    for (const ScriptValue& bad : std::vector<ScriptValue>{{1, 2, 3, 4, 5, 6, 7}, {1, "two"}, 3}) {
        ExpectRefused(kScriptInvalidValueError, p_StrokeDashAndGap, [&] { return Set(item, p_StrokeDashAndGap, bad); });
    }

    const UIDRef other = Oval(kBox), group = Group(UIDList(database, {other.uid, item.uid}));
    // The oval has no dashed stroke yet, so it is left out of the comparison and the group answers
    // with the rectangle's value alone. Once the oval is dashed it counts, and its different
    // corner adjustment makes the result mixed.
    EXPECT_THAT(Get(group, p_StrokeCornerAdjustment), Gives(en_AdjustGaps));
    Set(other, {{p_StrokeType, dashed}, {p_StrokeDashAndGap, six}});
    EXPECT_THAT(Get(group, p_StrokeCornerAdjustment), FailsWith(kMixedValuesError));
    EXPECT_THAT(Get(group, p_StrokeDashAndGap), Gives(six));
    Set(item, p_StrokeDashAndGap, {1, 2});
    EXPECT_THAT(Get(group, p_StrokeDashAndGap), FailsWith(kMixedValuesError));
    EXPECT_THAT(Get(item, p_StrokeCornerAdjustment), Gives(en_AdjustGaps));
}

// Calls the provider directly to pin down its order: PreAccessProperty opens a request,
// AccessProperty works within it and PostAccessProperty ends it. Without the first call the other
// two fail and assert, and the item stays as it was.
TEST_F(GraphicAttributes, AnAccessOutsideItsRequestOrOfAnotherPropertyFails) {
    IScriptProvider* provider = PrivateScriptUtils::Get().FindProvider(kPageItemPropsScriptProviderImpl);
    ASSERT_TRUE(provider);
    const auto object = Query<IScript>(item);
    const auto put = ScriptRequestData::Create({.kind = RequestKind::kPropertyPut});
    put->InsertRequestData(p_FillTint, ScriptData::Real(30));
    ExpectNoChange([&] {
        EXPECT_EQ(provider->AccessProperty(p_FillTint, *put, object), kFailure);
        ExpectAssertion("gasu != nil");
        EXPECT_EQ(provider->PostAccessProperty(p_FillTint, *put, object), kFailure);
        ExpectAssertion("gasu != nil");
    });

    const auto get = ScriptRequestData::Create({.kind = RequestKind::kPropertyGet});
    // This must succeed, or the access below would fail for lack of an open request and not
    // because of the property.
    ASSERT_EQ(provider->PreAccessProperty(p_Name, *get, object), kSuccess);
    EXPECT_EQ(provider->AccessProperty(p_Name, *get, object), kFailure);
    ExpectAssertion("Unexpected property ID");
    // The request can still be closed normally after an access that failed.
    EXPECT_EQ(provider->PostAccessProperty(p_Name, *get, object), kSuccess);
}

}  // namespace
