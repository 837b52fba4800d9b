/*
 * Runs item properties and transform methods under kRk4ScriptVersion and compares the resulting
 * bounds, values read back and error codes. Put and Play leave their change in the document, so
 * later expectations in a test describe the accumulated result. Rectangles read left, top, right,
 * bottom with y growing downwards, and a transform without a given origin holds the top-left
 * corner of the bounds. Locks and engine modes set halfway through a test stay in force to its
 * end.
 */
#include "TransformScriptFixture.h"
#include "host/objectmodel/ISession.h"
#include "host/placing/IPlaceGun.h"
#include "host/session/ITransformSessionPrefs.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;

class Version40 : public TransformScriptFixture {
protected:
    Version40() { engine.context.version = kRk4ScriptVersion; }

    // StandOff is called without a TextFixture object. The using-declaration makes the inherited
    // member public in Maker, which works as long as that member is static.
    static UIDRef StandOff(const UIDRef& item) {
        struct Maker : TextFixture {
            using TextFixture::StandOff;
        };
        return Maker::StandOff(item);
    }

    static auto Prefs() { return QuerySessionPreferences<ITransformSessionPrefs>(); }
};

TEST_F(Version40, PropertiesTransformAboutTheReferencePoint) {
    Put(box, p_HorizontalScale, 50);
    Put(box, p_VerticalScale, 200);
    // From 100 by 50, the scales give 50 by 100 with the corner (10, 20) held.
    EXPECT_THAT(Bounds(box), Near(VoRect{10, 20, 60, 120}));
    Put(box, p_RotationAngle, 90);
    // A positive angle turns counterclockwise on the page: the 50 wide top edge now runs upwards
    // from (10, 20) to y = -30, and the height of 100 becomes the width.
    EXPECT_THAT(Bounds(box), Near(VoRect{10, -30, 110, 20}));
    Put(box, p_RotationAngle, 190);
    Put(box, p_ShearAngle, 20);
    // Angles are read back within a half turn either way, so 190 comes back as 190 - 360 = -170.
    // The shear set afterwards disturbs neither the angle nor the scale.
    EXPECT_THAT(Get(box, p_RotationAngle), Gives(-170));
    EXPECT_THAT(Get(box, p_ShearAngle), Gives(20));
    EXPECT_THAT(Get(box, p_HorizontalScale), Gives(50));

    ExpectRefused(kScriptInvalidValueError, p_ShearAngle, [&] { return Set(box, p_ShearAngle, "steep"); });
    ExpectRefused(kSingularMatrixError, {}, [&] { return Set(box, p_HorizontalScale, 0); });
    Lock(box);
    ExpectRefused(kItemLockedError, {}, [&] { return Set(box, p_RotationAngle, 5); });
}

TEST_F(Version40, AbsolutePropertiesLeaveOutTheParent) {
    // The group contributes a scale of 200 percent and 30 degrees. The matrix rotation has the
    // opposite sign to the script angle, so -30 here adds 30 to what a script reads.
    SetMatrix(Group({box, other}), VoMatrix::Scaling(2, 2) * VoMatrix::Rotation(-30));
    Put(box, p_AbsoluteHorizontalScale, 50);
    Put(box, p_AbsoluteRotationAngle, 10);
    // The plain properties include the group and the absolute ones do not: 50 * 2 = 100 across,
    // 100 * 2 = 200 down, and an angle of 10 + 30 = 40.
    EXPECT_THAT(Get(box, p_HorizontalScale), Gives(100));
    EXPECT_THAT(Get(box, p_VerticalScale), Gives(200));
    EXPECT_THAT(Get(box, p_AbsoluteVerticalScale), Gives(100));
    EXPECT_THAT(Get(box, p_RotationAngle), Gives(40));
    EXPECT_THAT(Get(box, p_AbsoluteShearAngle), Gives(0));
}

TEST_F(Version40, ContentTypeConvertsEmptyFramesOnly) {
    EXPECT_THAT(Get(box, p_ContentType), Gives(en_Unassigned));
    // The box starts as en_Unassigned, so that type has to come last: setting the type an item
    // already has succeeds without an undo step, and Put expects one.
    for (const ScriptID type : {en_GraphicType, en_TextType, en_Unassigned}) {
        Put(box, p_ContentType, type);
        EXPECT_THAT(Get(box, p_ContentType), Gives(type));
        ExpectNoChange([&] { EXPECT_THAT(Set(box, p_ContentType, type), Succeeds()); });
    }
    // Once the box holds a graphic, a valid type is refused with kFailure, while a value that is
    // no content type is still reported as an invalid value.
    const UIDRef graphic = Graphic(box, kBox);
    ExpectRefused(kFailure, {}, [&] { return Set(box, p_ContentType, en_TextType); });
    ExpectRefused(kScriptInvalidValueError, p_ContentType, [&] { return Set(box, p_ContentType, en_None); });
    EXPECT_THAT(Get(graphic, p_ContentType), FailsWith(kScriptMissingObjectError));
}

TEST_F(Version40, RotationReplacesUnlessRelative) {
    Put(box, p_RotationAngle, 10);
    Play(box, m_Rotate, {{p_By, 30}});
    EXPECT_THAT(Get(box, p_RotationAngle), Gives(30));
    // With p_CodeRrot the angle is added to the present one, 30 + 30 = 60. Without it the angle
    // replaces the 10 set before.
    Play(box, m_Rotate, {{p_By, 30}, {p_CodeRrot, true}});
    EXPECT_THAT(Get(box, p_RotationAngle), Gives(60));
    ExpectRefused(kScriptMissingParameterError, p_By, [&] { return Call(box, m_Rotate); });
}

TEST_F(Version40, TheOriginBelongsToAllItemsUnlessOneByOne) {
    const Parameters halfTurn{{p_By, 180}, {p_CodeRrot, true}, {p_TransformOrigin, en_CenterAnchor}};
    Play({box, other}, m_Rotate, halfTurn);
    // The common bounds are (10, 20, 170, 140) with their centre at (90, 80). A half turn maps x
    // to 180 - x and y to 160 - y, which takes 10..110 to 70..170 and 20..70 to 90..140.
    EXPECT_THAT(Bounds(box), Near(VoRect{70, 90, 170, 140}));
    engine.objectMode = ObjectMode::kOneByOne;
    Lock(other);
    EXPECT_THAT(Call({box, other}, m_Rotate, halfTurn).outcomes, ElementsAre(kSuccess));
    // One by one, the centre is the box's own, so a further half turn leaves its bounds where they
    // are, and 180 + 180 reads as 0.
    EXPECT_THAT(Bounds(box), Near(VoRect{70, 90, 170, 140}));
    EXPECT_THAT(Get(box, p_RotationAngle), Gives(0));
}

TEST_F(Version40, BadOriginsAreRefused) {
    const auto rotate = [&](const ScriptValue& objects, const ScriptValue& origin) {
        return Call(objects, m_Rotate, {{p_By, 5}, {p_TransformOrigin, origin}});
    };
    // An anchor must stand by itself, not in a list of one, and a point needs exactly two numbers.
    for (const ScriptValue& origin :
         {ScriptValue(en_None), ScriptValue("top"), ScriptValue{en_TopLeftAnchor}, ScriptValue{1, 2, 3}}) {
        ExpectRefused(kScriptInvalidValueError, p_TransformOrigin, [&] { return rotate(box, origin); });
    }
    // Items on different spreads share no bounds whose centre could serve as the origin.
    const UIDRef far = Rectangle(kBox, LayerOf(AddSpread()));
    ExpectRefused(kScriptMissingObjectError, {}, [&] { return rotate({box, far}, en_CenterAnchor); });
}

TEST_F(Version40, AnOmittedAxisKeepsItsScale) {
    // The group's matrix scales about (0, 0), so the box starts this test at (10, 40, 110, 140).
    SetMatrix(Group({box, other}), VoMatrix::Scaling(1, 2));
    Play(box, m_Resize, {{p_HorizontalScale, 50}});
    Play(box, m_Resize, {{p_HorizontalScale, 50}, {p_CodeRscl, true}});
    // The first resize sets the horizontal scale to 50 percent and the relative one halves it
    // again: 100 * 0.25 = 25 wide. The vertical scale of 200 percent that comes from the group is
    // kept, hence the height of 100.
    EXPECT_THAT(Bounds(box), Near(VoRect{10, 40, 35, 140}));
    Prefs()->SetCoordinateMode(CoordinateMode::kParent);
    Play(box, m_Resize, {{p_VerticalScale, 150}});
    // In parent coordinates the 150 percent leaves the group out, and the group doubles it
    // afterwards: 50 * 1.5 * 2 = 150 high.
    EXPECT_THAT(Bounds(box), Near(VoRect{10, 40, 35, 190}));
    ExpectRefused(kScriptMissingParameterError, p_HorizontalScale, [&] { return Call(box, m_Resize); });
}

TEST_F(Version40, AResizeStaysInTheMatrixUntilItIsRedefined) {
    // The scale has to show in the matrix even with this preference off, and neither a successful
    // nor a refused resize may leave the preference changed.
    Prefs()->SetKeepScaling(false);
    Play(box, m_Resize, {{p_HorizontalScale, 200}});
    EXPECT_THAT(Get(box, p_HorizontalScale), Gives(200));
    ExpectRefused(kSingularMatrixError, {}, [&] { return Call(box, m_Resize, {{p_HorizontalScale, 0}}); });
    EXPECT_FALSE(Prefs()->GetKeepScaling());

    Play(box, m_CodeUxfm);
    EXPECT_THAT(Get(box, p_HorizontalScale), Gives(100));
    // The scale moves from the matrix into the path: it reads 100 percent again while the box
    // stays 200 wide.
    EXPECT_THAT(Bounds(box), Near(VoRect{10, 20, 210, 70}));
    // With the matrix back to plain, a second call has nothing to take out and reports that as an
    // error, whereas the methods below succeed without an undo step.
    EXPECT_THAT(Call(box, m_CodeUxfm), FailsWith(kScriptMissingDataError));
    for (const ScriptID idle : {m_RedefineScaling, m_CodeRRes, m_CodeSskw}) {
        ExpectNoChange([&] { EXPECT_THAT(Call(box, idle), Succeeds()); });
    }
}

TEST_F(Version40, AShearKeepsEachRotationAndFailsAsAWhole) {
    Put(box, p_RotationAngle, 30);
    Put(box, p_ShearAngle, 5);
    Put(other, p_RotationAngle, -10);
    // Without the relative flag the shear becomes 20 rather than 5 + 20, and both items keep the
    // different rotations they had.
    Play({box, other}, m_Shear, {{p_By, 20}});
    EXPECT_THAT(Get(box, p_ShearAngle), Gives(20));
    EXPECT_THAT(Get(box, p_RotationAngle), Gives(30));
    EXPECT_THAT(Get(other, p_RotationAngle), Gives(-10));
    // Close to 90 degrees the tangent grows beyond bounds. The exact error is left open here; what
    // counts is that it fails and the document stays as it was.
    ExpectNoChange([&] { EXPECT_NE(Call(box, m_Shear, {{p_By, 89.9999}}).error, kSuccess); });
}

TEST_F(Version40, AShearRunsAlongItsAxis) {
    Play(box, m_Shear, {{p_By, 45}, {p_CodePSra, 90}, {p_CodeRshr, true}});
    EXPECT_NEAR(Bounds(box).Width(), 100, 1e-6);
    // Along a vertical axis the shear adds width * tan(45) to the height, 50 + 100 = 150, and
    // leaves the width alone.
    EXPECT_NEAR(Bounds(box).Height(), 150, 1e-6);
}

TEST_F(Version40, StandOffsHaveNoAnglesOrScales) {
    const UIDRef standOff = StandOff(box);
    ExpectRefused(kScriptMissingDataError, {}, [&] { return Get(standOff, p_RotationAngle); });
    ExpectRefused(kScriptMissingDataError, {}, [&] { return Set(standOff, p_VerticalScale, 50); });
    ExpectRefused(kScriptMissingDataError, {}, [&] { return Call(standOff, m_Resize, {{p_VerticalScale, 50}}); });
    ExpectRefused(kScriptMissingDataError, {}, [&] { return Call(standOff, m_Shear, {{p_By, 20}}); });
    Put(other, p_RotationAngle, 30);
    // Alone, a stand-off makes the shear fail. Together with an ordinary item it does not: the
    // call succeeds as one undo step and the other item keeps its rotation.
    Play({standOff, other}, m_Shear, {{p_By, 20}});
    EXPECT_THAT(Get(other, p_RotationAngle), Gives(30));
    // The flip state is asked for under the later version, which the test switches to in place.
    engine.context.version = kRk5ScriptVersion;
    EXPECT_THAT(Get(standOff, p_FlipState), FailsWith(kScriptMissingDataError));
}

TEST_F(Version40, ContentStaysBehindOnRequest) {
    const UIDRef graphic = Graphic(box, kBox);
    // With p_CodeSscl false the frame turns a quarter about (10, 20), from 100 by 50 to 50 by 100,
    // while the graphic keeps its place on the page.
    Play(box, m_Rotate, {{p_By, 90}, {p_CodeSscl, false}});
    EXPECT_THAT(Bounds(box), Near(VoRect{10, -80, 60, 20}));
    EXPECT_THAT(Bounds(graphic), Near(kBox));

    // A lock on the graphic is enough to refuse this, although the frame itself is unlocked.
    Lock(graphic);
    ExpectRefused(kItemLockedError, {}, [&] { return Call(box, m_Rotate, {{p_By, 10}, {p_CodeSscl, false}}); });
}

TEST_F(Version40, FlipMirrorsAboutTheOrigin) {
    Play(box, m_Flip, {{p_Given, en_Horizontal}});
    // Mirrored about x = 10, the left edge of the box, 10..110 becomes -90..10.
    EXPECT_THAT(Bounds(box), Near(VoRect{-90, 20, 10, 70}));
    Play(box, m_Flip, {{p_Given, en_CodeHzVl}, {p_TransformOrigin, en_BottomRightAnchor}});
    // The bottom-right corner is now (10, 70). Mirroring both ways about it puts the box to the
    // right of and below that point.
    EXPECT_THAT(Bounds(box), Near(VoRect{10, 70, 110, 120}));
    ExpectNoChange([&] { EXPECT_THAT(Call(box, m_Flip, {{p_Given, en_None}}), Succeeds()); });
    ExpectRefused(kScriptMissingParameterError, p_Given, [&] { return Call(box, m_Flip); });
    ExpectRefused(kScriptInvalidValueError, p_Given, [&] { return Call(box, m_Flip, {{p_Given, en_All}}); });

    Lock(other);
    engine.objectMode = ObjectMode::kOneByOne;
    // Under the default error mode the run ends at the locked item, so box has no outcome. With
    // kSkipLockedItems the locked item leaves none and box is flipped.
    EXPECT_THAT(Call({other, box}, m_Flip, {{p_Given, en_Vertical}}).outcomes, ElementsAre(kItemLockedError));
    engine.errorMode = ErrorMode::kSkipLockedItems;
    EXPECT_THAT(Call({other, box}, m_Flip, {{p_Given, en_Vertical}}).outcomes, ElementsAre(kSuccess));
}

TEST_F(Version40, FitPlacesContentOrFrame) {
    const UIDRef graphic = Graphic(box, {0, 0, 20, 20});
    // Centring comes first because it keeps the graphic's size, still 20 by 20 at that point. The
    // scales that follow are 50 / 20 = 2.5 to fit inside and 100 / 20 = 5 to fill, each centred on
    // (60, 45).
    const std::pair<ScriptID, VoRect> cases[] = {{en_CenterContent, {50, 35, 70, 55}},
                                                 {en_ContentToFrameProportionally, {35, 20, 85, 70}},
                                                 {en_FillProportionally, {10, -5, 110, 95}},
                                                 {en_ContentToFrame, kBox}};
    for (const auto& [fitting, bounds] : cases) {
        Play(box, m_Fit, {{p_Given, fitting}});
        EXPECT_THAT(Bounds(graphic), Near(bounds));
    }
    // Shifts the graphic away from the frame, so that the next fit has something to correct and
    // makes an undo step.
    Play(graphic, m_Move, {{p_By, {5, 0}}});
    Play(box, m_Fit, {{p_Given, en_ApplyFrameFittingOptions}});
    EXPECT_THAT(Bounds(graphic), Near(kBox));
    Play(graphic, m_Move, {{p_By, {5, 0}}});
    Play(box, m_Fit, {{p_Given, en_FrameToContent}});
    // This time the frame follows the graphic, which had been moved 5 to the right.
    EXPECT_THAT(Bounds(box), Near(VoRect{15, 20, 115, 70}));

    ExpectRefused(kScriptInvalidValueError, p_Given, [&] { return Call(box, m_Fit, {{p_Given, en_None}}); });
    ExpectNoChange([&] { EXPECT_THAT(Call(box, m_Fit, {{p_Given, en_ContentAwareFit}}), Succeeds()); });
    // A frame without content accepts even the value refused above.
    EXPECT_THAT(Call(other, m_Fit, {{p_Given, en_None}}), Succeeds());
}

TEST_F(Version40, MoveTakesAnOffsetBeforeADestination) {
    engine.context.horizontalUnit = 2;
    Lock(other);
    EXPECT_EQ(Play({box, other}, m_Move, {{p_By, {5, 7}}, {p_KeyObject, AddSpread()}}), "Move Item");
    // The offset is read in ruler units: 5 * 2 = 10 across, and 7 down since the vertical unit is
    // unchanged. The spread given as destination is ignored when p_By is present.
    EXPECT_THAT(Bounds(box), Near(VoRect{20, 27, 120, 77}));
    // The locked item stays put without failing the call for the other one.
    EXPECT_THAT(Bounds(other), Near(kOther));
}

TEST_F(Version40, MoveReachesPointsLayersSpreadsAndPages) {
    Play({box, other}, m_Move, {{p_KeyObject, {6, 96}}});
    // A point is measured from the ruler's start: 6 - 306 = -300 and 96 - 396 = -300. Both items
    // get their own top-left corner there instead of keeping their distance.
    EXPECT_THAT(Bounds(box), Near(VoRect{-300, -300, -200, -250}));
    EXPECT_THAT(Bounds(other), Near(VoRect{-300, -300, -280, -260}));

    const UIDRef upper = AddLayer({});
    const UIDRef second = AddSpread();
    Play(box, m_Move, {{p_KeyObject, upper}});
    Play(box, m_Move, {{p_KeyObject, second}});
    // Moving to a layer keeps the spread and moving to a spread keeps the layer, so the box ends
    // on the upper layer of the second spread.
    EXPECT_EQ(Parent(box), LayerOf(second, upper));

    Play({other, box}, m_Move, {{p_KeyObject, Page()}});
    EXPECT_EQ(Parent(box), LayerOf(spread, upper));
    // A page as destination puts the top-left corner of the box on that of the page, (-306, -396).
    EXPECT_THAT(Bounds(box), Near(VoRect{-306, -396, -206, -346}));
}

TEST_F(Version40, RefusedMovesChangeNothing) {
    const UIDRef foreign = Documents::New({});
    const std::pair<Parameters, ErrorCode> cases[] = {
        {{}, kScriptMissingParameterError},
        {{{p_KeyObject, nullptr}}, kScriptMissingParameterError},
        {{{p_By, {1, 2, 3}}}, kScriptInvalidValueError},
        {{{p_KeyObject, {1, "two"}}}, kScriptInvalidValueError},
        {{{p_KeyObject, other}}, kScriptInvalidValueError},
        {{{p_KeyObject, ScriptValue(All(foreign, c_Page)).Items().front()}}, kDifferentDocumentError},
        {{{p_By, {9000, 0}}}, kOutOfBoundsError},
    };
    for (const auto& refusal : cases) {
        ExpectRefused(refusal.second, {}, [&] { return Call(box, m_Move, refusal.first); });
    }
    const UIDRef onLockedLayer = Rectangle(kBox, LayerOf(spread, AddLayer({.locked = true})));
    ExpectRefused(kItemLockedError, {}, [&] { return Call(onLockedLayer, m_Move, {{p_By, {1, 1}}}); });
    // Loaded last, because from here on a move that includes the box is refused for this reason,
    // whichever item comes first in the list.
    InOneStep([&] { Query<IPlaceGun>(document)->Load(box.uid); });
    ExpectRefused(kInPlaceGunError, {}, [&] { return Call({other, box}, m_Move, {{p_By, {1, 1}}}); });
}

}  // namespace
