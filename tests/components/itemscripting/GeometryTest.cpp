/*
 * Checks what a script sees and changes when it reads, sets or transforms the geometry of page
 * items. Each test builds items in pasteboard coordinates, acts on them as a script through Get,
 * Set and Call, and compares the answer or the item's Bounds. The two forms differ: a script lists
 * top, left, bottom, right from the ruler's origin, while VoRect holds left, top, right, bottom on
 * the pasteboard. Units are read from the engine.context that the fixture holds, so a test that
 * changes them affects its later lines too.
 */
#include "ItemScriptFixture.h"
#include "host/attributes/Attribute.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/document/ILayerList.h"
#include "host/document/RulerSettings.h"
#include "host/session/ITransformSessionPrefs.h"
#include "support/TextFixture.h"

namespace {

using ScriptGeometry = ItemScriptFixture;

TEST_F(ScriptGeometry, BoundsAreTopFirstOnTheRulerAndInTheScriptsUnits) {
    const UIDRef item = Rectangle({-296, -376, -206, -196});
    // With the ruler at (-306, -396), the top is -376 + 396 = 20 and the left is -296 + 306 = 10.
    EXPECT_THAT(Get(item, p_GeometricBounds), Gives({20, 10, 200, 100}));

    engine.context.horizontalUnit = 10;
    engine.context.verticalUnit = 2;
    EXPECT_THAT(Get(item, p_GeometricBounds), Gives({10, 1, 100, 10}));
    // The corners are given in the wrong order on purpose. Top 50 * 2 - 396 = -296 and bottom 3 *
    // 2 - 396 = -390 change places, as do left 30 * 10 - 306 = -6 and right 2 * 10 - 306 = -286,
    // so the stored rectangle is in order again.
    ExpectUndoable([&] { EXPECT_THAT(Set(item, p_GeometricBounds, {50, 30, 3, 2}), Succeeds()); });
    EXPECT_EQ(Bounds(item), (VoRect{-286, -390, -6, -296}));
}

TEST_F(ScriptGeometry, BoundsAreMeasuredFromTheRulerThatThePreferenceNames) {
    const UIDRef item = Rectangle({-296, -376, -206, -196});
    // The zero point is given as x, y. It lowers the tops by 7 (20 to 13) and the lefts by 5 (10
    // to 5).
    InOneStep([&] { Query<IRulerZeroPoint>(workspace)->Set({5, 7}); });
    // The one page's corner is at (-306, -396). The zero point moves the rulers of the spread and the page, and not
    // that of the binding; a preference of no known kind leaves the pasteboard's origin.
    const std::pair<RulerOriginKind, ScriptValue> cases[] = {
        {RulerOriginKind::kSpread, {13, 5, 193, 95}},
        {RulerOriginKind::kPage, {13, 5, 193, 95}},
        {RulerOriginKind::kBinding, {20, 10, 200, 100}},
        {static_cast<RulerOriginKind>(7), {-376, -296, -196, -206}},
    };
    for (const auto& [rulers, bounds] : cases) {
        SCOPED_TRACE(static_cast<int32_t>(rulers));
        InOneStep([&, rulers = rulers] { Query<ICoordinatePrefs>(workspace)->Set(rulers); });
        EXPECT_THAT(Get(item, p_GeometricBounds), Gives(bounds));
    }
}

TEST_F(ScriptGeometry, VisibleBoundsTakeInTheStroke) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, 8.0)}, item);
    // The stroke of 8 lies half outside the path, so the path ends 4 inside the visible bounds on
    // each side: 10 + 4 = 14 and 110 - 4 = 106. The stroke keeps its weight while the item is
    // resized.
    ASSERT_THAT(Set(item, p_VisibleBounds, {10, 20, 110, 220}), Succeeds());
    EXPECT_THAT(Get(item, p_VisibleBounds), Gives({10, 20, 110, 220}));
    EXPECT_THAT(Get(item, p_GeometricBounds), Gives({14, 24, 106, 216}));
}

TEST_F(ScriptGeometry, OnlyALineMayHaveFlatBounds) {
    const UIDRef item = Rectangle({0, 0, 10, 10}), line = Line({0, 0}, {10, 10});
    EXPECT_THAT(Set(line, p_GeometricBounds, {10, 0, 10, 50}), Succeeds());
    EXPECT_THAT(Get(line, p_GeometricBounds), Gives({10, 0, 10, 50}));
    // Four numbers that enclose no height are a fault of the bounds; a list of three, or one with
    // a string in it, is a fault of the value. The two have different errors.
    for (const auto& [value, error] : {std::pair<ScriptValue, ErrorCode>{{10, 0, 10, 50}, kInvalidBoundsError},
                                       {{0, 0, 10}, kScriptInvalidValueError},
                                       {{0, 0, 10, "x"}, kScriptInvalidValueError}}) {
        ExpectRefused(error, {}, [&, value = value] { return Set(item, p_GeometricBounds, value); });
    }
}

TEST_F(ScriptGeometry, AnglesAndScalesAreOnThePasteboardOrInTheParent) {
    const UIDRef item = Rectangle({0, 0, 10, 20});
    const UIDRef group = Group({item, Rectangle({50, 50, 60, 60})});
    SetMatrix(group, VoMatrix::Scaling(2, 2));

    // Against what the names suggest, the plain properties are measured on the pasteboard and the
    // Absolute ones in the parent. In a group scaled by 2, a horizontal scale of 50 is therefore
    // 25 in the parent, and the untouched vertical scale reads 200.
    ExpectUndoable([&] { Set(item, p_HorizontalScale, 50); });
    EXPECT_THAT(Get(item, p_AbsoluteHorizontalScale), Gives(25));
    EXPECT_THAT(Get(item, p_VerticalScale), Gives(200));
    // 50 in the parent is 100 on the pasteboard, so the height is 20 again, while the width is 10
    // * 0.5 = 5.
    Set(item, p_AbsoluteVerticalScale, 50);
    EXPECT_EQ(Bounds(item), (VoRect{0, 0, 5, 20}));

    // 270 is reported as -90, a clockwise quarter turn about (0, 0): the corner (5, 20) goes to
    // (-20, 5).
    Set(item, p_RotationAngle, 270);
    EXPECT_THAT(Get(item, p_AbsoluteRotationAngle), Gives(-90));
    EXPECT_EQ(Bounds(item), (VoRect{-20, 0, 0, 5}));
    // The group scales both axes alike, so a shear has the same angle in either space.
    Set(item, p_AbsoluteShearAngle, 20);
    EXPECT_THAT(Get(item, p_ShearAngle), Gives(20));
}

TEST_F(ScriptGeometry, MethodsSetOrAddAboutTheOriginGiven) {
    const UIDRef item = Rectangle({0, 0, 10, 20});
    // The centre is at y = 10, so the doubled height of 40 reaches from -10 to 30. The next call
    // names no origin, and there the left edge stays at 0.
    Call(item, m_Resize, {{p_VerticalScale, 200}, {p_TransformOrigin, en_CenterAnchor}});
    EXPECT_EQ(Bounds(item), (VoRect{0, -10, 10, 30}));
    Call(item, m_Resize, {{p_HorizontalScale, 300}, {p_CodeRscl, true}});
    EXPECT_EQ(Bounds(item), (VoRect{0, -10, 30, 30}));

    // Both methods make the present size count as 100 percent without moving an edge. The Undo at
    // the end brings back the scale of 300, so that the second method has something to redefine as
    // well.
    for (const ScriptID method : {m_RedefineScaling, m_CodeUxfm}) {
        ExpectUndoable([&] { Call(item, method); });
        EXPECT_THAT(Get(item, p_HorizontalScale), Gives(100));
        EXPECT_EQ(Bounds(item), (VoRect{0, -10, 30, 30}));
        Undo();
    }
    // The first two calls set the angle to 30, the second changing nothing; the third adds 30,
    // which makes 60.
    for (const bool relative : {false, false, true}) Call(item, m_Rotate, {{p_By, 30}, {p_CodeRrot, relative}});
    EXPECT_THAT(Get(item, p_RotationAngle), Gives(60));
    Call(item, m_Shear, {{p_By, 10}});
    EXPECT_THAT(Get(item, p_ShearAngle), Gives(10));

    // One scale is enough, as the calls above show. Only when both are left out does the error
    // name the horizontal one.
    ExpectRefused(kScriptMissingParameterError, p_HorizontalScale, [&] { return Call(item, m_Resize); });
    ExpectRefused(kScriptMissingParameterError, p_By, [&] { return Call(item, m_Rotate); });
}

TEST_F(ScriptGeometry, AnOmittedAxisKeepsItsScaleInTheSpaceOfTheResize) {
    const UIDRef item = Rectangle({0, 0, 10, 20});
    SetMatrix(Group({item, Rectangle({50, 50, 60, 60})}), VoMatrix::Scaling(2, 2));
    // This is 10 * 2 = 20. Filling in 100 for the omitted axis in pasteboard mode would shrink the
    // width to 10, which the comparison below would catch.
    const VoReal width = Bounds(item).Width();
    const auto prefs = QuerySessionPreferences<ITransformSessionPrefs>();
    for (const auto& [mode, scaleInThatSpace] : {std::pair{CoordinateMode::kPasteboard, p_VerticalScale},
                                                 {CoordinateMode::kParent, p_AbsoluteVerticalScale}}) {
        prefs->SetCoordinateMode(mode);
        ExpectUndoable([&] { Call(item, m_Resize, {{p_VerticalScale, 300}}); });
        EXPECT_THAT(Get(item, scaleInThatSpace), Gives(300));
        EXPECT_EQ(Bounds(item).Width(), width);
        Undo();
    }
}

TEST_F(ScriptGeometry, AStandOffHasNoAngleOrScale) {
    struct Maker : TextFixture {
        using TextFixture::StandOff;
    };
    // The using declaration makes StandOff a public member of Maker, so it can be called here by
    // name, without an object.
    const UIDRef standOff = Maker::StandOff(Rectangle({0, 0, 10, 10}));
    ExpectRefused(kScriptMissingDataError, {}, [&] { return Get(standOff, p_RotationAngle); });
    ExpectRefused(kScriptMissingDataError, {}, [&] { return Set(standOff, p_AbsoluteHorizontalScale, 50); });
    ExpectRefused(kScriptMissingDataError, {}, [&] { return Call(standOff, m_Resize, {{p_VerticalScale, 50}}); });
}

TEST_F(ScriptGeometry, MovingTakesAnOffsetBeforeAPlaceOrAPage) {
    const UIDRef item = Rectangle({0, 0, 10, 10}), second = AddSpread();
    const UIDRef page = Query<ISpread>(second)->GetPages().First();
    // Both a distance and a page are given, and the item shifts by (5, 7) on its own spread: the
    // offset wins. It is listed x first, unlike bounds.
    EXPECT_EQ(ExpectUndoable([&] { Call(item, m_Move, {{p_By, {5, 7}}, {p_KeyObject, page}}); }), "Move Item");
    EXPECT_EQ(Bounds(item), (VoRect{5, 7, 15, 17}));
    Call(item, m_Move, {{p_KeyObject, page}});
    EXPECT_EQ(Parent(item), LayerOf(second));
    // An item sent to a page lands with its top left corner on the origin of that page's ruler.
    EXPECT_THAT(Get(item, p_GeometricBounds), Gives({0, 0, 10, 10}));

    const UIDRef loaded = LoadedItem();
    ExpectRefused(kInPlaceGunError, {}, [&] { return Call(loaded, m_Move, {{p_By, {1, 1}}}); });
    const UIDRef foreignLayer = Query<ILayerList>(Documents::New())->GetLayers().Last();
    ExpectRefused(kDifferentDocumentError, {}, [&] { return Call(item, m_Move, {{p_KeyObject, foreignLayer}}); });
}

TEST_F(ScriptGeometry, FittingChecksItsCodeOnlyWhenThereIsContent) {
    const UIDRef frame = Frame({0, 0, 40, 40});
    // An empty frame accepts even a code that is refused as soon as there is content, so the same
    // call is made before and after the image is added.
    ExpectNoChange([&] { EXPECT_THAT(Call(frame, m_Fit, {{p_Given, en_ApplyFrameFittingOptions}}), Succeeds()); });
    const UIDRef image = Graphic(frame, {0, 0, 10, 20});
    ExpectRefused(kScriptInvalidValueError, p_Given, [&] {
        return Call(frame, m_Fit, {{p_Given, en_ApplyFrameFittingOptions}});
    });
    ExpectRefused(kScriptMissingParameterError, p_Given, [&] { return Call(frame, m_Fit); });
    // A picture whose bytes the document does not keep cannot be fitted by its content, which is no error.
    ExpectNoChange([&] { EXPECT_THAT(Call(frame, m_Fit, {{p_Given, en_ContentAwareFit}}), Succeeds()); });
    ExpectUndoable([&] { Call(frame, m_Fit, {{p_Given, en_ContentToFrame}}); });
    EXPECT_EQ(Bounds(image), Bounds(frame));
}

TEST_F(ScriptGeometry, OnALockedLayerOnlyTheBoundsAreRefused) {
    const UIDRef item = Rectangle({0, 0, 10, 10}, LayerOf(spread, AddLayer({.locked = true})));
    ExpectRefused(kItemLockedError, {}, [&] { return Set(item, p_GeometricBounds, {0, 0, 5, 5}); });
    // Both puts go in one request, which must succeed as a whole although the layer is locked.
    ExpectUndoable([&] { EXPECT_THAT(Set(item, {{p_RotationAngle, 30}, {p_HorizontalScale, 50}}), Succeeds()); });
    EXPECT_THAT(Call(item, m_Shear, {{p_By, 10}}), Succeeds());
}

TEST_F(ScriptGeometry, ALockedItemStaysAsItIs) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    Lock(item);
    // Each put is sent alone, so that a refusal of one cannot hide that another would pass.
    for (const auto& put : Parameters{{p_GeometricBounds, {0, 0, 5, 5}}, {p_RotationAngle, 5}, {p_VerticalScale, 5}}) {
        ExpectRefused(kItemLockedError, {}, [&] { return Set(item, {put}); });
    }
    for (const ScriptID method : {m_Rotate, m_Shear, m_Resize, m_Move, m_Delete, m_SendToBack, m_CodeCtRt}) {
        // All the methods get the same parameters. They cover what rotating, shearing and resizing
        // require, so that the lock and not a missing parameter is what refuses the call.
        ExpectRefused(kItemLockedError, {}, [&] { return Call(item, method, {{p_By, 5}, {p_VerticalScale, 5}}); });
    }
}

}  // namespace
