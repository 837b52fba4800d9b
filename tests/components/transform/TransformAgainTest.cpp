#include "host/automation/IAutomationManager.h"
#include "host/automation/IAutomationTargetUtils.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/objectmodel/ISession.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "support/TransformFixture.h"

namespace {

using Geometry::BoundsKind;
using testing::ElementsAre;
using testing::IsEmpty;

ScriptData Code(ScriptID code) { return ScriptData::Enumeration(code); }

struct SettableTargetUtils final : CVoUnknown<IAutomationTargetUtils> {
    using CVoUnknown::CVoUnknown;

    ErrorCode AddCopyEventAtom(AutomationContext&) const override { return answer; }

    ErrorCode answer = kSuccess;
};
DEFINE_HOST_IMPLEMENTATION(SettableTargetUtils);

const BossTable kTargetUtils{AddTo(kUtilsBoss, {{IID_IAUTOMATIONTARGETUTILS, "SettableTargetUtils"_impl}})};

class TransformAgain : public TransformFixture {
protected:
    TransformAgain() { QuerySession<IAutomationManager>()->SetRecording(true); }

    ErrorCode MoveBy(VoReal distance) const { return Apply(item, Value::TranslateBy({distance, 0})); }

    /// The distances of the recorded moves, oldest first. Each is a transformation.
    std::vector<VoReal> Recorded() const {
        std::vector<VoReal> distances;
        for (int32_t i = 0; i < actions->GetActionCount(); ++i) {
            const auto action = actions->QueryAction(i);
            EXPECT_EQ(action->GetCategory(), kTransformActionCategory);
            const auto request = action->GetEventAtoms().front().request;
            distances.push_back(*request->ExtractRequestData(p_TransformMatrixObject)->GetList()->at(4).GetVoReal());
        }
        return distances;
    }

    std::vector<ScriptParameter> ParametersOf(const Space& space, const Origin& origin, const Value& value) const {
        const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
        EXPECT_EQ(facade->BuildTransformScriptData(*request, space, origin, value), kSuccess);
        EXPECT_EQ(request->GetTag(), kTransformRequestTag);
        return {request->GetParameters().begin(), request->GetParameters().end()};
    }

    UIDRef item = Rectangle({0, 0, 10, 10});
    const Utils<IRecordedTransformActions> actions;
};

TEST_F(TransformAgain, ARequestHoldsSpaceOriginAndValue) {
    const VoMatrix matrix{1, 2, 3, 4, 5, 6};
    const ScriptParameter origin{"zpnt"_id, ScriptData::List({ScriptData::Reals({0, 0})})};
    const ScriptParameter entries{"1xfm"_id, ScriptData::Reals({1, 2, 3, 4, 5, 6})};

    EXPECT_THAT(ParametersOf(Space::Page(), Origin::InnerOrigin(), Value::By(matrix)),
                ElementsAre(ScriptParameter{"in  "_id, Code("xypg"_id)}, origin, entries));
    EXPECT_THAT(ParametersOf(Space::Parent(), Origin::InnerOrigin(), Value::To(matrix, MatrixContent::kRotation)),
                ElementsAre(ScriptParameter{"in  "_id, Code("xypa"_id)}, origin,
                            ScriptParameter{"mxto"_id, ScriptData::Integer(4)}, entries));
    EXPECT_EQ(ParametersOf(kPasteboard, kCenter, Value::To(matrix, MatrixContent::kNone)).back().value,
              ScriptData::Reals({1, 0, 0, 1, 0, 0}));
}

TEST_F(TransformAgain, EveryKindOfOriginIsWrittenAsAScriptWould) {
    const ScriptData point = ScriptData::Reals({3, 4});
    const ScriptData corner = ScriptData::Reals({1, 0});
    const Origin inBounds = Origin::InBounds(Space::Inner(), BoundsKind::kStroke, {1, 0});
    const std::pair<Origin, ScriptListData> cases[] = {
        {Origin::AtPoint(Space::Spread(), {3, 4}), {point, Code("xysp"_id)}},
        {inBounds, {corner, Code("ink1"_id), Code("xyin"_id)}},
        {kCenter, {ScriptData::Reals({0.5, 0.5}), Code("ink0"_id)}},
        {Origin::OnRuler({3, 4}, inBounds, true), {point, corner, Code("ink1"_id), Code("xyin"_id)}},
        {Origin::OnRuler({3, 4}, inBounds.WithSpaceDefaulted(), false), {point, corner, Code("ink1"_id)}},
        {Origin::OnRulerOfPage({3, 4}, 0, true), {point, ScriptData::Integer(0)}},
    };
    for (const auto& [origin, list] : cases) {
        SCOPED_TRACE(ScriptData::List(list));
        std::vector<ScriptParameter> expected{{"in  "_id, Code("xypb"_id)}};
        if (origin.locationSpace == Transform::LocationSpace::kRulerSpace) {
            expected.push_back({"seeR"_id, ScriptData::Boolean(origin.rulerFlag)});
        }
        expected.push_back({"zpnt"_id, ScriptData::List(list)});
        expected.push_back({"1xfm"_id, ScriptData::Reals({1, 0, 0, 1, 0, 0})});
        EXPECT_EQ(ParametersOf(kPasteboard, origin, {}), expected);
    }
}

TEST_F(TransformAgain, ARecordedRequestIsTheOneThatTheFacadeBuildsAndStaysTheSame) {
    const Origin origin = Origin::OnRuler({3, 4}, Origin::InBounds(Space::Inner(), BoundsKind::kStroke, {1, 0}), true);
    const Value value = Value::To({1, 2, 3, 4, 5, 6}, MatrixContent::kRotation);
    {
        RecordAutomationContext context(kTransformActionCategory);
        const Origin passing = origin;
        const Value passed = value;
        ASSERT_EQ(facade->RecordTransformEventDefault(context, Space::Page(), passing, passed), kSuccess);
    }
    ASSERT_EQ(actions->GetActionCount(), 1);
    const auto atoms = actions->QueryAction(0)->GetEventAtoms();
    ASSERT_EQ(atoms.size(), 1u);
    EXPECT_EQ(atoms[0].request->GetTag(), kTransformRequestTag);
    EXPECT_THAT(atoms[0].request->GetParameters(),
                testing::ElementsAreArray(ParametersOf(Space::Page(), origin, value)));
    EXPECT_EQ(actions->QueryAction(0)->GetEventAtoms()[0].request, atoms[0].request);
}

TEST_F(TransformAgain, OnlySuccessesAreRecordedAndOnlyWhileRecordingIsOn) {
    EXPECT_EQ(ExpectUndoable([&] { MoveBy(1); }), "TransformMoveItem");
    EXPECT_EQ(MoveBy(1e4), kOutOfBoundsError);
    QuerySession<IAutomationManager>()->SetRecording(false);
    MoveBy(2);
    EXPECT_THAT(Recorded(), ElementsAre(1));
    Undo();
    EXPECT_THAT(Recorded(), ElementsAre(1));
}

TEST_F(TransformAgain, UndoWithdrawsTheActionsOfAStepAndRedoBringsThemBack) {
    SaveAndOpen();
    item = Reopened(item);
    MoveBy(1);
    InOneStep([&] {
        MoveBy(2);
        MoveBy(3);
    });
    Undo();
    EXPECT_THAT(Recorded(), ElementsAre(1));
    Undo();
    EXPECT_THAT(Recorded(), IsEmpty());
    Redo();
    Redo();
    EXPECT_THAT(Recorded(), ElementsAre(1, 2, 3));
}

TEST_F(TransformAgain, ActionsThatCannotComeBackAreDiscarded) {
    MoveBy(1);
    const auto undone = actions->QueryAction(0);
    Undo();
    MoveBy(2);
    EXPECT_THAT(undone->GetEventAtoms(), IsEmpty());
    {
        const CmdUtils::SequenceContext rolledBack;
        MoveBy(3);
        MoveBy(1e4);
    }
    EXPECT_THAT(Recorded(), ElementsAre(2));
}

TEST_F(TransformAgain, UndoTakesALaterListWholeAndRedoLeavesIt) {
    MoveBy(1);
    actions->StartAnew();
    for (const VoReal distance : {2, 3}) {
        RecordAutomationContext unmarked(kTransformActionCategory);
        facade->RecordTransformEventDefault(unmarked, kPasteboard, kCenter, Value::TranslateBy({distance, 0}));
    }
    EXPECT_THAT(Recorded(), ElementsAre(2, 3));
    Undo();
    EXPECT_THAT(Recorded(), IsEmpty());
    Redo();
    EXPECT_THAT(Recorded(), IsEmpty());
}

TEST_F(TransformAgain, ABusyManagerKeepsTheListAsItIs) {
    MoveBy(1);
    QuerySession<IAutomationManager>()->SetBusy(true);
    Undo();
    EXPECT_THAT(Recorded(), ElementsAre(1));
    Redo();
    MoveBy(2);
    EXPECT_THAT(Recorded(), ElementsAre(1));
}

TEST_F(TransformAgain, AnOuterContextRecordsInPlaceOfTheFacade) {
    RecordAutomationContext context(kTransformActionCategory);
    MoveBy(1);
    FacadeAutomationContext silenced(kTransformActionCategory);
    EXPECT_EQ(facade->RecordTransformEventDefault(silenced, kPasteboard, kCenter, {}), kFailure);
    EXPECT_THAT(Recorded(), IsEmpty());

    EXPECT_EQ(facade->RecordTransformEvent(context, kPasteboard, kCenter, {}, RecordingMode::kOnCopies), kSuccess);
    ASSERT_EQ(actions->GetActionCount(), 1);
    std::vector<RequestTag> tags;
    for (const AutomationEventAtom& atom : actions->QueryAction(0)->GetEventAtoms()) {
        EXPECT_EQ(atom.targeting.bindPolicy, AutomationTargetingData::BindPolicy::kPreviousResult);
        tags.push_back(atom.request->GetTag());
    }
    EXPECT_THAT(tags, ElementsAre(kTransformRequestTag, kSelectCopiesRequestTag));
}

TEST_F(TransformAgain, NothingIsRecordedOnCopiesThatTheHostCannotMake) {
    Utils<SettableTargetUtils>()->answer = kItemLockedError;
    RecordAutomationContext context(kTransformActionCategory);
    EXPECT_EQ(facade->RecordTransformEvent(context, kPasteboard, kCenter, {}, RecordingMode::kOnCopies),
              kItemLockedError);
    EXPECT_THAT(Recorded(), IsEmpty());
    EXPECT_EQ(facade->RecordTransformEventDefault(context, kPasteboard, kCenter, {}), kSuccess);
}

}  // namespace
