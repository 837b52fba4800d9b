/*
 * Records transformations, fittings and resizes of items and replays them on others, either the
 * last action or a whole sequence. Actions come from script methods, from the facades, or from
 * events recorded by hand, and replays go through the script methods. The tests compare the
 * resulting bounds or matrices and the list of replayed action names. They also fix what belongs
 * to a sequence, and what undo, locked items and failures do to it.
 */
#include "TransformScriptFixture.h"
#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/objectmodel/ISession.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/transform/ITransformFacade.h"

namespace {

using Geometry::BoundsKind;
using Origin = Transform::TransformOrigin;
using Space = Transform::CoordinateSpace;
using Value = Transform::TransformValue;

class Replay : public TransformScriptFixture {
protected:
    // Recording is switched on before a test body runs, so the first action of each test can
    // already be repeated. The second page is there for the origins that name a page by index.
    Replay() : TransformScriptFixture(PageSetup{.pages = 2}) { QuerySession<IAutomationManager>()->SetRecording(true); }

    /// Expects that repeating what `change` does to an item does the same to its twin.
    void ExpectRepeated(const std::function<ErrorCode(const UIDRef&)>& change) {
        // Both items start with the same box and the same rotated and shifted matrix, so an equal
        // result means that the action was reproduced. The rotation also keeps the inner, parent
        // and pasteboard spaces from coinciding, which would hide an origin kept in the wrong one.
        const UIDRef first = Rectangle(kBox);
        const UIDRef twin = Rectangle(kBox);
        Graphic(first, kBox);
        for (const UIDRef& item : {first, twin})
            SetMatrix(item, VoMatrix::Rotation(20) * VoMatrix::Translation({-9, 4}));
        // The change must record what it does as the latest action, since only that one is played
        // on the twin.
        ASSERT_EQ(change(first), kSuccess);
        Play(twin, m_TransformAgain);
        EXPECT_THAT(Matrix(twin), Near(Matrix(first)));
        EXPECT_THAT(Bounds(twin), Near(Bounds(first)));
    }

    const Utils<Facade::ITransformFacade> facade;
};

TEST_F(Replay, EveryKindOfOriginIsReproduced) {
    GiveEachPageARuler();
    const Origin corner = Origin::InBounds(Space::Inner(), BoundsKind::kStroke, {1, 0});
    const Origin origins[] = {
        Origin::InnerOrigin(),
        Origin::AtPoint(Space::Pasteboard(), {3, 4}),
        Origin::AtPoint(Space::Page(), {3, 4}),
        Origin::CenterOfPathBounds(),
        corner,
        Origin::OnRuler({3, 400}, corner, true),
        Origin::OnRuler({3, 400}, Origin::CenterOfPathBounds(), false),
        Origin::OnRulerOfPage({600, 400}, 0, false),
        Origin::OnRulerOfPage({3, 400}, 1, true),
    };
    // The replay is a script call, so an older version and a unit of 12 are in force while it
    // runs. Recorded distances must not be converted by them.
    engine.context = {.version = kRk4ScriptVersion, .horizontalUnit = 12};
    for (const Origin& origin : origins) {
        // The difference of the two addresses is the row's index, which a failure then reports.
        SCOPED_TRACE(&origin - origins);
        for (const Value& value : {Value::RotateBy(10), Value::ScaleTo(1.5, 0.5)}) {
            ExpectRepeated(
                [&](const UIDRef& item) { return facade->TransformItems(item, Space::Parent(), origin, value); });
        }
        ExpectRepeated([&](const UIDRef& item) {
            return Utils<Facade::IGeometryFacade>()->ResizeItems(item, Space::Inner(), BoundsKind::kPath, origin,
                                                                 {.provided_x = 1.5, .provided_y = 0.5});
        });
    }
}

TEST_F(Replay, EveryFormOfSizeIsReproduced) {
    using Geometry::ResizeConstraint;
    using Geometry::ResizeMethod;
    constexpr auto kCalculated = Geometry::ValueSource::kValueCalculated;
    // A side whose source is calculated has no number of its own here; it follows from the method,
    // the constraint and the other side.
    const Geometry::ResizeValue sizes[] = {
        {.provided_x = 1.5, .provided_y = 0.5},
        {.constraint = ResizeConstraint::kKeepCurrentProportions, .x_source = kCalculated, .provided_y = 2},
        {.constraint = ResizeConstraint::kInvertAspect, .y_source = kCalculated, .provided_x = 2},
        {.method = ResizeMethod::kReshapeKeepingArea, .provided_x = 3},
        {.method = ResizeMethod::kReshapeKeepingArea,
         .constraint = ResizeConstraint::kInvertAspect,
         .x_source = kCalculated,
         .y_source = kCalculated},
        {.method = ResizeMethod::kReshapeKeepingPerimeter,
         .constraint = ResizeConstraint::kMakeTallAspect,
         .x_source = kCalculated,
         .y_source = kCalculated},
    };
    for (const Geometry::ResizeValue& size : sizes) {
        SCOPED_TRACE(&size - sizes);
        ExpectRepeated([&](const UIDRef& item) {
            return Utils<Facade::IGeometryFacade>()->ResizeItems(item, Space::Inner(), BoundsKind::kPath,
                                                                 Origin::CenterOfPathBounds(), size);
        });
    }
}

// A script call may carry out several transformations, but repeating it must give the result of
// the whole call and not only of its last step.
TEST_F(Replay, AMethodOfSeveralStepsIsRepeatedWhole) {
    const std::pair<ScriptID, Parameters> cases[] = {
        {m_Shear, {{p_By, 20}}},
        {m_Shear, {{p_By, 20}, {p_CodeRshr, true}}},
        {m_Shear, {{p_By, 20}, {p_CodePSra, 30}}},
        {m_Shear, {{p_By, 20}, {p_CodePSra, 30}, {p_CodeRshr, true}}},
        {m_Rotate, {{p_By, 50}, {p_CodeSscl, false}}},
    };
    for (const auto& method : cases) {
        ExpectRepeated([&](const UIDRef& item) { return Call(item, method.first, method.second).error; });
    }
}

TEST_F(Replay, TheSequenceLeavesOutWhatWasUndone) {
    EXPECT_THAT(Call(box, m_TransformSequenceAgainIndividually), FailsWith(kNothingToRepeatError));
    // The undo below drops the move by 100, so the sequence holds 1 and 10, and the last action is
    // the move by 10.
    for (const int32_t distance : {1, 10, 100}) Play(box, m_Move, {{p_By, {distance, 0}}});
    Undo();
    // Replays do not join the sequence: after this one it still has two actions. The second item
    // moves by 10 here and by 11 on the next line, which takes its left edge from 150 to 171.
    EXPECT_THAT(Call({box, other}, m_TransformAgainIndividually), Gives({"Transform", "Transform"}));
    EXPECT_THAT(Call(other, m_TransformSequenceAgain), Gives({"Transform", "Transform"}));
    EXPECT_THAT(Bounds(other), Near(VoRect{171, 100, 191, 140}));

    Lock(other);
    // The locked item is passed over, so the two names belong to the other item alone. When only a
    // locked item is given, the call is refused.
    EXPECT_THAT(Call({other, box}, m_TransformSequenceAgainIndividually), Gives({"Transform", "Transform"}));
    EXPECT_THAT(Bounds(box), Near(VoRect{42, 20, 142, 70}));
    ExpectRefused(kItemLockedError, {}, [&] { return Call(other, m_TransformAgain); });
}

// A sequence is the unbroken run of actions on the same set of items, in whatever order they are
// listed. The moves by 2 and 4 therefore form one run of 6, and the move by 8 on a single item
// starts a new one.
TEST_F(Replay, TheSequenceIsTheLatestRunOnTheSameItems) {
    const UIDRef target = Rectangle({0, 0, 10, 10});
    // The replay is undone at once, so the target is back at 0 for the next check and its left
    // edge equals the total distance.
    const auto expectSequenceMoves = [&](VoReal distance) {
        Play(target, m_TransformSequenceAgain);
        EXPECT_NEAR(Bounds(target).left, distance, 1e-6);
        Undo();
    };
    Play(box, m_Move, {{p_By, {1, 0}}});
    Play({box, other}, m_Move, {{p_By, {2, 0}}});
    Play({other, box}, m_Move, {{p_By, {4, 0}}});
    expectSequenceMoves(6);
    Play(box, m_Move, {{p_By, {8, 0}}});
    expectSequenceMoves(8);
    // Takes back the move by 8, after which the earlier run of 6 is the latest again.
    Undo();
    expectSequenceMoves(6);
}

TEST_F(Replay, EveryKindOfActionOnAFrameJoinsItsRun) {
    Graphic(box, {0, 0, 20, 20});
    Graphic(other, {0, 0, 20, 20});
    // This move is on the other item, so it is not part of the run and must not appear among the
    // five names below.
    Play(other, m_Move, {{p_By, {1, 0}}});
    Play(box, m_Shear, {{p_By, 5}});
    for (const ScriptID fitting : {en_CenterContent, en_ContentToFrameProportionally, en_FrameToContent}) {
        Play(box, m_Fit, {{p_Given, fitting}});
    }
    Utils<Facade::IGeometryFacade>()->ResizeItems(box, Space::Inner(), BoundsKind::kPath, Origin::InnerOrigin(),
                                                  {.provided_x = 1.5, .provided_y = 0.5});
    EXPECT_THAT(Call(other, m_TransformSequenceAgain), Gives({"Transform", "Fit", "Fit", "Fit", "Resize"}));
}

// An action on copies hands the run over to its result, so a later move of the copy still belongs
// to it.
TEST_F(Replay, ARunGoesOnWithTheCopies) {
    const UIDRef copy = Rectangle(kBox);
    Play(box, m_Move, {{p_By, {1, 0}}});
    {
        AutomationContext context(kTransformActionCategory, box);
        // Names the copy as the outcome of the recorded event. Without this the move by 4 would be
        // on unrelated items and would begin a new run.
        context.SetResultItems(copy);
        facade->RecordTransformEvent(context, Space::Pasteboard(), Origin::InnerOrigin(), Value::TranslateBy({2, 0}),
                                     RecordingMode::kOnCopies);
    }
    Play(copy, m_Move, {{p_By, {4, 0}}});
    Play(other, m_TransformSequenceAgain);
    // The item itself takes only the first move. Its new copy adds 2 and 4 to that, so it ends 7
    // to the right.
    EXPECT_NEAR(Bounds(other).left, kOther.left + 1, 1e-6);
    EXPECT_NEAR(Bounds(Children(layer).back()).left, kOther.left + 7, 1e-6);
}

TEST_F(Replay, AFittingIsRepeated) {
    Graphic(box, {0, 0, 20, 20});
    const UIDRef graphic = Graphic(other, {0, 0, 20, 20});
    Play(box, m_Fit, {{p_Given, en_ContentToFrame}});
    EXPECT_THAT(Call(other, m_TransformAgain), Gives({"Fit"}));
    EXPECT_THAT(Bounds(graphic), Near(kOther));
}

// The move by 5 would succeed on its own. The item ends 20 short of the spread's right edge, so
// the move by 600 pushes it out, and the first step has to be undone too. The recorded actions
// remain.
TEST_F(Replay, AFailureTakesTheWholeSequenceBack) {
    Play(box, m_Move, {{p_By, {0, 5}}});
    Play(box, m_Move, {{p_By, {600, 0}}});
    const VoReal edge = Bounds(spread).right;
    const UIDRef nearEdge = Rectangle({edge - 40, 0, edge - 20, 20});
    ExpectRefused(kOutOfBoundsError, {}, [&] { return Call(nearEdge, m_TransformSequenceAgain); });
    EXPECT_EQ(Utils<IRecordedTransformActions>()->GetActionCount(), 2);
}

TEST_F(Replay, AnActionOnCopiesMakesNewOnes) {
    {
        // The event is only recorded and nothing is copied yet, so the layer's third child below
        // comes from the replay.
        AutomationContext context(kTransformActionCategory);
        facade->RecordTransformEvent(context, Space::Pasteboard(), Origin::InnerOrigin(), Value::TranslateBy({5, 0}),
                                     RecordingMode::kOnCopies);
    }
    Play(other, m_TransformAgain);
    ASSERT_EQ(Children(layer).size(), 3U);
    // The original stays in place, and the copy lies 5 to its right.
    EXPECT_THAT(Bounds(other), Near(kOther));
    EXPECT_THAT(Bounds(Children(layer).back()), Near(VoRect{155, 100, 175, 140}));
}

}  // namespace
