/*
 * Checks the transform, resize, bounds, location and shape methods under kRk5ScriptVersion, mostly
 * through tables of script values and expected results. The static builders assemble a valid
 * parameter list and a case then overrides or extends it. Table loops that transform an item call
 * Undo after each row, so every such row starts from the same geometry. Several tests give the box
 * a quarter-turn matrix, which makes results in its inner space differ visibly from those on the
 * pasteboard.
 */
#include "TransformScriptFixture.h"
#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/ISession.h"
#include "host/session/ITransformSessionPrefs.h"

namespace {

using testing::ElementsAre;

const ScriptID kPasteboard = en_PasteboardCoordinates;
const ScriptID kInner = en_InnerCoordinates;
// A kind of bounds, not a coordinate space. Alone in p_In it is accepted by m_Resize, which keeps
// its default space, but refused by m_Transform.
const ScriptID kPath = en_GeometricBoundsKind;

class Version50 : public TransformScriptFixture {
protected:
    // Two pages side by side are needed by the tests that tell one page's ruler from the other's.
    Version50() : TransformScriptFixture(PageSetup{.pages = 2}) { engine.context.version = kRk5ScriptVersion; }

    // Appends without removing duplicates. Callers rely on the later entry for an ID taking
    // effect, for instance to replace the valid matrix from Transforming with a bad one.
    static Parameters With(Parameters parameters, const Parameters& more) {
        parameters.insert(parameters.end(), more.begin(), more.end());
        return parameters;
    }
    // The default matrix doubles the width, triples the height and shifts by (5, 7), so a result
    // shows which of its components were applied.
    static Parameters Transforming(const Parameters& more) {
        return With(
            {{p_In, kPasteboard}, {p_CodeZpnt, en_TopLeftAnchor}, {p_TransformMatrixObject, {2, 0, 0, 3, 5, 7}}}, more);
    }
    // The top-left corner of the bounds on the pasteboard is held, so in the plain cases only the
    // right and bottom edges move.
    static Parameters Resizing(ScriptID method, const ScriptValue& size, const Parameters& more = {}) {
        return With({{p_In, {kPath, kPasteboard}}, {p_CodeZpnt, en_TopLeftAnchor}, {p_By, method}, {p_CodeBoxD, size}},
                    more);
    }

    ScriptAnswer Locate(const ScriptValue& objects, const ScriptValue& location) const {
        return Call(objects, m_ResolveLocation, {{p_Corner, location}, {p_In, kPasteboard}});
    }
};

TEST_F(Version50, EveryFormOfLocationResolves) {
    GiveEachPageARuler();
    // The corners, from the inner left-top on clockwise: (30, 10), (30, 110), (-20, 110), (-20, 10).
    SetMatrix(box, {0, 1, -1, 0, 50, 0});
    // A bare pair is a pasteboard point, but a pair wrapped in a list is an inner one: (3, 4)
    // gives (50 - 4, 3) = (46, 3). With a kind of bounds the pair is a proportion: 0.2 of -20..30
    // is -10, and 0.2 of the inner 10..110 is 30, which lands at (-20, 30). With a page index, or
    // an anchor or proportion that picks the page, it is measured on that page's ruler. The pages
    // start at x = -612 and 0, so 3 becomes -609 or 3, and 4 - 396 = -392.
    const std::pair<ScriptValue, VoPoint> cases[] = {
        {en_TopLeftAnchor, {-20, 10}},
        {static_cast<int32_t>(en_CenterAnchor.Get()), {5, 60}},
        {{en_BottomRightAnchor, kPath}, {30, 110}},
        {{en_TopLeftAnchor, kPath, kInner}, {30, 10}},
        {{3, 4.5}, {3, 4.5}},
        {ScriptData::List({ScriptValue{3, 4}}), {46, 3}},
        {{{3, 4}, en_SpreadCoordinates}, {3, 4}},
        {{{0.2, 1}, kPath}, {-10, 110}},
        {{{0.2, 1}, kPath, kInner}, {-20, 30}},
        {{{3, 4}, 0}, {-609, -392}},
        {{{3, 4}, 1}, {3, -392}},
        {{{3, 4}, en_TopLeftAnchor}, {-609, -392}},
        {{{3, 4}, en_TopRightAnchor, kPath}, {3, -392}},
        {{{3, 4}, en_TopLeftAnchor, kPath, kInner}, {3, -392}},
        {{{3, 4}, {1, 0}}, {3, -392}},
        {{{3, 4}, {0, 1}, kPath, kInner}, {-609, -392}},
    };
    for (const auto& [location, point] : cases) {
        EXPECT_THAT(Locate(box, location), Gives(ScriptData::List({ScriptValue{point.x, point.y}}))) << location;
    }
    // The answer has one point for each object, not one for their common bounds.
    EXPECT_THAT(Locate({box, other}, en_CenterAnchor), Gives({{5, 60}, {160, 120}}));
}

TEST_F(Version50, MalformedLocationsAreRefused) {
    // The order inside a location is fixed: the kind of bounds comes before the space, and an
    // anchor needs the kind before a space may follow. A page index must be a whole number that
    // names an existing page.
    const ScriptValue cases[] = {
        kPasteboard,
        5,
        {},
        {en_TopLeftAnchor},
        {en_TopLeftAnchor, kInner},
        {1, 2, 3},
        {{1, 2, 3}, kInner},
        {{1, 2}, -1},
        {{1, 2}, 2'000'000'000},
        {{1, 2}, 0.5},
        {{1, 2}, kInner, kPath},
        {{1, 2}, kPath, kInner, kInner},
        {{1, 2}, en_TopLeftAnchor, kInner},
    };
    for (const ScriptValue& location : cases) {
        EXPECT_THAT(Locate(box, location), FailsWith(kScriptInvalidValueError, p_Corner)) << location;
    }
}

TEST_F(Version50, TransformAppliesTheMatrixOrSomeComponents) {
    Play(box, m_Transform, Transforming({}));
    // The size becomes 200 by 150 with the corner (10, 20) held, and the shift of (5, 7) follows.
    EXPECT_THAT(Bounds(box), Near(VoRect{15, 27, 215, 177}));
    Undo();
    // Scaling alone leaves the corner at (10, 20), and rotation with translation keeps the size of
    // 100 by 50. The components may come as one ID, a number or a list of IDs.
    const std::pair<ScriptValue, VoRect> cases[] = {
        {p_Grow, {10, 20, 210, 170}}, {5, {10, 20, 210, 170}}, {{p_Spin, p_Slip}, {15, 27, 115, 77}}};
    for (const auto& [components, bounds] : cases) {
        Play(box, m_Transform, Transforming({{p_MatrixTo, components}}));
        EXPECT_THAT(Bounds(box), Near(bounds)) << components;
        Undo();
    }
}

TEST_F(Version50, BadTransformsAreRefused) {
    const std::pair<ScriptID, ScriptValue> cases[] = {
        {p_TransformMatrixObject, {1, 0, 0, 1, 0}},
        {p_TransformMatrixObject, {1, 0, 0, 1, 0, "x"}},
        {p_TransformMatrixObject, other},
        {p_MatrixTo, 16},
        {p_MatrixTo, -1},
        {p_MatrixTo, {p_Grow, 2}},
        {p_In, kPath},
    };
    for (const auto& bad : cases) {
        ExpectRefused(kScriptInvalidValueError, bad.first, [&] { return Call(box, m_Transform, Transforming({bad})); });
    }
    // With no parameters given at all, the origin is the one reported as missing.
    ExpectRefused(kScriptMissingParameterError, p_CodeZpnt, [&] { return Call(box, m_Transform); });
}

TEST_F(Version50, ALayerLockStopsNoTransformAndNewBoundsIgnoreLocks) {
    // The move under the earlier version refuses an item on a locked layer; this transform goes
    // through.
    const UIDRef onLockedLayer = Rectangle(kBox, LayerOf(spread, AddLayer({.locked = true})));
    Play(onLockedLayer, m_Transform, Transforming({}));
    EXPECT_THAT(Bounds(onLockedLayer), Near(VoRect{15, 27, 215, 177}));

    // Resizing passes over a locked item, and new bounds are given to it all the same.
    Lock(box);
    ExpectNoChange([&] { EXPECT_THAT(Call(box, m_Resize, Resizing(en_ResizeMethodM, {2, 2})), Succeeds()); });
    Play(box, m_SetBounds, {{p_In, kPasteboard}, {p_CodeBoxC, {{0, 0}, {30, 40}}}});
    EXPECT_THAT(Bounds(box), Near(VoRect{0, 0, 30, 40}));
}

TEST_F(Version50, OneByOneEachItemHasItsOutcome) {
    Lock(box);
    engine.objectMode = ObjectMode::kOneByOne;
    // With kContinue the locked item's error is recorded and the run goes on, so there are two
    // outcomes in the order of the targets.
    engine.errorMode = ErrorMode::kContinue;
    EXPECT_THAT(Call({box, other}, m_Transform, Transforming({})).outcomes, ElementsAre(kItemLockedError, kSuccess));
    EXPECT_THAT(Bounds(other), Near(VoRect{155, 107, 195, 227}));
}

TEST_F(Version50, MatricesTravelAsObjects) {
    const VoMatrix matrix{0, 2, -1, 0, 50, 0};
    SetMatrix(box, matrix);
    const auto values = Call({box, other}, m_TransformValuesOf, {{p_In, kPasteboard}}).value.GetObjectList();
    // value_or turns an answer that is no object list into a size of 0, and the assertion stops
    // the test before values is dereferenced.
    ASSERT_EQ(values.value_or(ScriptList()).size(), 2U);
    // The object returned for the box serves as the matrix for the other item. It comes after the
    // default matrix in the list and so replaces it.
    Play(other, m_Transform, Transforming({{p_TransformMatrixObject, values->front()}, {p_MatrixTo, 15}}));
    EXPECT_THAT(Matrix(other), Near(matrix));

    Play({box, other}, m_ClearTransformations);
    // Clearing keeps the centre. The matrix had put the box at (-20, 20, 30, 220) with its centre
    // at (5, 120), and the plain 100 by 50 box is laid around that point.
    EXPECT_THAT(Bounds(box), Near(VoRect{-45, 95, 55, 145}));
}

TEST_F(Version50, ScalingIsRedefinedUnlessItIsPlain) {
    // An item without any scaling is left alone even when a target scale is given.
    ExpectNoChange([&] { EXPECT_THAT(Call(box, m_RedefineScalingTo, {{p_To, {2, 2}}}), Succeeds()); });
    SetMatrix(box, VoMatrix::Scaling(2, 2));
    ExpectRefused(kScriptInvalidValueError, p_To, [&] { return Call(box, m_RedefineScalingTo, {{p_To, {0, 1}}}); });
    Play(box, m_RedefineScalingTo, {{p_To, {0.5, 4}}});
    EXPECT_THAT(Get(box, p_VerticalScale), Gives(400));
    Play(box, m_RedefineScalingTo);
    EXPECT_THAT(Get(box, p_HorizontalScale), Gives(100));
    // The scale is redistributed between matrix and path, first to 0.5 by 4 and then, by default,
    // to 1 by 1. The box keeps the doubled bounds throughout.
    EXPECT_THAT(Bounds(box), Near(VoRect{20, 40, 220, 140}));

    // A thick stroke that keeps its weight leaves no room inside a path shrunk to a fiftieth.
    QuerySessionPreferences<ITransformSessionPrefs>()->SetScaleStrokes(false);
    Put(box, p_StrokeWeight, 10);
    SetMatrix(box, VoMatrix::Scaling(2, 2));
    // The path is 200 by 100 by now, since the earlier scaling went into it. Going from scale 2 to
    // 100 would leave it 4 by 2, against a stroke weight of 10.
    ExpectRefused(kTooSmallError, {}, [&] { return Call(box, m_RedefineScalingTo, {{p_To, {100, 100}}}); });
}

TEST_F(Version50, ResizeReadsEveryMethodAndConstraint) {
    // The box starts at 100 by 50. P adds to each side and M multiplies it. A takes width over
    // height and keeps the area: 200 / 25 = 8 and 200 * 25 = 5000. S keeps the perimeter: 1 to 4
    // gives 30 by 120, and 30 + 120 = 100 + 50. The constraints keep a side's value, keep the
    // proportions or invert them.
    const std::tuple<ScriptID, ScriptValue, VoPoint> cases[] = {
        {en_ResizeMethodE, {30, 40, en_SpreadCoordinates}, {30, 40}},
        {en_ResizeMethodE, {en_ConstraintKepV, 40}, {100, 40}},
        {en_ResizeMethodP, {5, -5}, {105, 45}},
        {en_ResizeMethodM, {2, en_ConstraintKepP}, {200, 100}},
        {en_ResizeMethodA, {8}, {200, 25}},
        {en_ResizeMethodS, {1, 4}, {30, 120}},
        {en_ResizeMethodA, {en_ConstraintInvP}, {50, 100}},
    };
    for (const auto& [method, given, size] : cases) {
        Play(box, m_Resize, Resizing(method, given));
        EXPECT_THAT(Bounds(box), Near(VoRect{10, 20, 10 + size.x, 20 + size.y})) << given;
        Undo();
    }
    // One of the two sides has to be a real measure, M needs both entries, and a third entry must
    // be a space. The inverting constraint stands alone.
    const std::pair<ScriptID, ScriptValue> refusals[] = {
        {en_ResizeMethodM, {en_ConstraintKepP, en_ConstraintKepP}},
        {en_ResizeMethodM, {2}},
        {en_ResizeMethodE, {10, 20, kPath}},
        {en_ResizeMethodE, {10, en_CenterAnchor}},
        {en_ResizeMethodA, {1.5, en_ConstraintInvP}},
        {en_ResizeMethodA, {en_ConstraintInvP, 1}},
    };
    for (const auto& bad : refusals) {
        ExpectRefused(kScriptInvalidValueError, p_CodeBoxD,
                      [&] { return Call(box, m_Resize, Resizing(bad.first, bad.second)); });
    }
    ExpectRefused(kScriptInvalidValueError, p_In, [&] {
        // Two spaces and no kind of bounds make the pair invalid.
        return Call(box, m_Resize, Resizing(en_ResizeMethodM, {2, 2}, {{p_In, {kInner, kPasteboard}}}));
    });
}

TEST_F(Version50, OneItemIsResizedInItsOwnSpaceAndSeveralOnThePasteboard) {
    SetMatrix(box, {0, 1, -1, 0, 50, 0});
    const Parameters widen = Resizing(en_ResizeMethodM, {2, 1}, {{p_In, kPath}});
    // A space and kind in either order, or a value of another type, which keeps the defaults.
    for (const ScriptValue& in : {ScriptValue{kInner, kPath}, ScriptValue{kPath, kInner}, ScriptValue(5)}) {
        Play(box, m_Resize, With(widen, {{p_In, in}}));
        // The inner width runs down the pasteboard under the quarter turn, so doubling it
        // stretches y from 10..110 to 10..210 and leaves x alone.
        EXPECT_THAT(Bounds(box), Near(VoRect{-20, 10, 30, 210})) << in;
        Undo();
    }
    Play(box, m_Resize, widen);
    EXPECT_THAT(Bounds(box), Near(VoRect{-20, 10, 30, 210}));
    Play({box, other}, m_Resize, widen);
    // With several items the doubling applies along the pasteboard's x instead: -20..30 becomes
    // -20..80, while the height stays 200.
    EXPECT_THAT(Bounds(box), Near(VoRect{-20, 10, 80, 210}));
    Play({box, other}, m_Resize, With(widen, {{p_CodeRPer, false}}));
    EXPECT_NEAR(Bounds(box).Width(), 100, 1e-6);
}

TEST_F(Version50, ASelectionOfSeveralHasNoInnerSpace) {
    SetMatrix(box, {0, 1, -1, 0, 50, 0});
    engine.context.client = kSelectionScriptClient;
    engine.objectMode = ObjectMode::kAsSelection;
    Play({box, other}, m_Resize, Resizing(en_ResizeMethodM, {2, 1}, {{p_In, kInner}}));
    // The inner space asked for would have stretched y to 210. The bounds grow along x, as they do
    // on the pasteboard.
    EXPECT_THAT(Bounds(box), Near(VoRect{-20, 10, 80, 110}));
}

TEST_F(Version50, BoundsAreSetByTwoCorners) {
    Play(box, m_SetBounds, {{p_In, kPasteboard}, {p_CodeBoxC, {{40, 5}, {0, 25}}}});
    // The two corners may be any opposite pair in any order; the smaller coordinates become left
    // and top.
    EXPECT_THAT(Bounds(box), Near(VoRect{0, 5, 40, 25}));
    Play(box, m_SetBounds, {{p_In, kPasteboard}, {p_CodeBoxC, {{40, 5}, {40, 25}}}});
    // A box without width is allowed as long as it has height. Two equal points, refused below,
    // leave neither.
    EXPECT_THAT(Bounds(box), Near(VoRect{40, 5, 40, 25}));

    ExpectRefused(kScriptMissingParameterError, p_CodeBoxC, [&] { return Call(box, m_SetBounds, {{p_In, kInner}}); });
    for (const ScriptValue& corners : {ScriptValue{{5, 5}, {5, 5}}, ScriptValue{{0, 0}, {1, 2}, {3, 4}},
                                       ScriptValue{{0, 0}, {1, 2, 3}}, ScriptValue{{0, 0}, {1, "2"}}}) {
        ExpectRefused(kScriptInvalidValueError, p_CodeBoxC, [&] {
            return Call(box, m_SetBounds, {{p_In, kInner}, {p_CodeBoxC, corners}});
        });
    }
}

TEST_F(Version50, BoundsPointsFollowOneItemAndBoxSeveral) {
    SetMatrix(box, {0, 1, -1, 0, 50, 0});
    const auto points = [&](const ScriptValue& objects, const ScriptValue& anchors) {
        return Call(objects, m_ResolveBoundsPoints, {{p_In, kPasteboard}, {p_BoundsKind, kPath}, {p_Corner, anchors}});
    };
    // For one item the anchors follow its inner bounds: right centre (110, 45) maps to (5, 110)
    // and bottom centre (60, 70) to (-20, 60). An entry that is no anchor yields the centre (5,
    // 60).
    EXPECT_THAT(points(box, {en_TopLeftAnchor, en_RightCenterAnchor, en_BottomCenterAnchor, "nowhere"}),
                Gives({{30, 10}, {5, 110}, {-20, 60}, {5, 60}}));
    // Several items share one upright box, here (-20, 10, 170, 140), so the bottom-left corner is
    // (-20, 140).
    EXPECT_THAT(points({box, other}, en_BottomLeftAnchor), Gives({-20, 140}));
    EXPECT_THAT(points(box, 3), Gives(ScriptData()));
}

TEST_F(Version50, NoTargetsAreNoError) {
    for (const ScriptID method : {m_Transform, m_Resize, m_ClearTransformations, m_RedefineScalingTo, m_Move}) {
        // An empty target list is answered before the parameters are looked at: methods that need
        // some succeed here without them.
        EXPECT_THAT(Call({}, method), Succeeds());
    }
    EXPECT_THAT(Call({}, m_TransformValuesOf, {{p_In, kPasteboard}}), Gives(ScriptData::Objects({})));
    EXPECT_THAT(Locate({}, en_CenterAnchor), Gives(ScriptData::List({})));
    EXPECT_THAT(
        Call({}, m_ResolveBoundsPoints, {{p_In, kPasteboard}, {p_BoundsKind, kPath}, {p_Corner, en_TopLeftAnchor}}),
        Succeeds());
    // The exception among these methods: converting a shape with no targets fails.
    EXPECT_THAT(Call({}, m_ConvertShape, {{p_Given, en_ShapeOval}}), FailsWith(kFailure));
}

TEST_F(Version50, TargetsOfAnotherDocumentAreRefused) {
    const ScriptValue foreign(Create(Documents::New({}), c_Rectangle));
    for (const auto& [method, parameters] : std::initializer_list<std::pair<ScriptID, Parameters>>{
             {m_Transform, Transforming({})},
             {m_ClearTransformations, {}},
             {m_ResolveLocation, {{p_Corner, en_CenterAnchor}, {p_In, kPasteboard}}},
             {m_Resize, Resizing(en_ResizeMethodM, {2, 2})}}) {
        ExpectRefused(kScriptInvalidValueError, {}, [&] { return Call({box, foreign}, method, parameters); });
    }
    // m_Rotate and m_Move are tried under the earlier version, with the foreign item first in the
    // list this time.
    engine.context.version = kRk4ScriptVersion;
    for (const ScriptID method : {m_Rotate, m_Move}) {
        ExpectRefused(kScriptInvalidValueError, {}, [&] { return Call({foreign, box}, method, {{p_By, {5, 5}}}); });
    }
}

TEST_F(Version50, FlipStateIsReadFromTheMatrix) {
    // The box starts unflipped, so en_None comes last. Setting the present state succeeds without
    // an undo step, which Put would not accept.
    for (const ScriptID state : {en_Horizontal, en_Vertical, en_None}) {
        Put(box, p_FlipState, state);
        EXPECT_THAT(Get(box, p_FlipState), Gives(state));
        ExpectNoChange([&] { EXPECT_THAT(Set(box, p_FlipState, state), Succeeds()); });
    }
    for (const ScriptID both : {en_HorizontalAndVertical, en_CodeHzVl}) {
        Put(other, p_FlipState, both);
        // Mirroring both ways about the corner (150, 100) equals a half turn, so the matrix shows
        // no flip and the state reads en_None although the item has moved.
        EXPECT_THAT(Bounds(other), Near(VoRect{130, 60, 150, 100}));
        EXPECT_THAT(Get(other, p_FlipState), Gives(en_None));
        Undo();
    }

    const UIDRef group = Group({box, other});
    Put(group, p_AbsoluteFlipState, en_Horizontal);
    // The box's plain state includes the flip of its group, while its absolute state covers the
    // box alone.
    EXPECT_THAT(Get(box, p_FlipState), Gives(en_Horizontal));
    EXPECT_THAT(Get(box, p_AbsoluteFlipState), Gives(en_None));
    ExpectRefused(kScriptInvalidValueError, p_FlipState, [&] { return Set(group, p_FlipState, en_All); });
    Lock(group);
    ExpectRefused(kItemLockedError, {}, [&] { return Set(group, p_FlipState, en_None); });
}

TEST_F(Version50, ConvertShapeGivesCornerEffects) {
    for (const auto& [shape, corner] : {std::pair{en_CodeCSRR, en_RoundedCorner},
                                        {en_CodeCSIR, en_InverseRoundedCorner},
                                        {en_CodeCSBR, en_BevelCorner},
                                        {en_ShapeRectangle, en_None}}) {
        Play(box, m_ConvertShape, {{p_Given, shape}, {p_CornerRadius, 7}});
        EXPECT_THAT(Get(box, p_CornerOption3), Gives(corner));
        // Without a corner effect there is no radius to compare.
        if (corner != en_None) {
            EXPECT_THAT(Get(box, p_CornerRadius3), Gives(7));
        }
    }
    Play(box, m_ConvertShape, {{p_Given, en_CodeCSBR}});
    // An omitted radius becomes 12; the 7 from the earlier conversions is not carried over.
    EXPECT_THAT(Get(box, p_CornerRadius3), Gives(12));
}

TEST_F(Version50, ConvertShapeReachesThePathsOfAGroup) {
    const UIDRef group = Group({box, other});
    // A polygon has six corners unless p_NumberOfSides says otherwise. An inset adds a point
    // between each two corners, so five sides give 5 * 2 = 10 points.
    const std::pair<Parameters, int32_t> cases[] = {
        {{{p_Given, en_CodeCSTR}}, 3},
        {{{p_Given, en_ShapePolygon}}, 6},
        {{{p_Given, en_ShapePolygon}, {p_NumberOfSides, 5}, {p_InsetPercentage, 50}}, 10},
        {{{p_Given, en_ShapeLine}}, 2},
    };
    for (const auto& [parameters, points] : cases) {
        Play(group, m_ConvertShape, parameters);
        // The call names the group, but the path that changes is that of an item inside it.
        EXPECT_EQ(Query<IPathGeometry>(other)->GetNumPoints(0), points);
    }
    const auto convert = [&](const Parameters& more) {
        return Call(group, m_ConvertShape, With({{p_Given, en_ShapePolygon}}, more));
    };
    // The appended p_Given overrides the polygon put in by the helper.
    ExpectRefused(kScriptInvalidValueError, p_Given, [&] { return convert({{p_Given, en_None}}); });
    ExpectRefused(kScriptRangeError, p_NumberOfSides, [&] { return convert({{p_NumberOfSides, 2}}); });
    ExpectRefused(kScriptRangeError, p_InsetPercentage, [&] { return convert({{p_InsetPercentage, 101}}); });
    Lock(group);
    ExpectRefused(kItemLockedError, {}, [&] { return convert({}); });
}

}  // namespace
