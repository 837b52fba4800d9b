/*
 * Sends gets, puts, calls and lookups through the scripting engine against a document and checks
 * the answer, the undo step and the order in which providers are reached. Providers behind the
 * dial and knob objects leave entries in DialLog, so a test can compare the route as well as the
 * result. Tests steer the engine through its context version, object mode and error mode, and a
 * setting holds until the test changes it again.
 */
#include <cmath>

#include "Dial.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "scripting/ScriptRequestData.h"
#include "scripting/ScriptTable.h"

namespace {

using testing::ElementsAre;

class Scripting : public ScriptFixture {
protected:
    ScriptValue Dial(int32_t reading, ScriptID scriptClass = kDialClass) {
        const ScriptValue dial = Create(document, scriptClass);
        EXPECT_THAT(Set(dial, kReading, reading), Succeeds());
        // Drops what creating and setting the dial logged, so a later log check sees only the
        // test's own calls.
        DialLog().clear();
        return dial;
    }
};

TEST_F(Scripting, TheHighestVersionNotAboveTheRequestsServes) {
    const ScriptValue knob = Dial(0, kKnobClass);
    EXPECT_THAT(Get(knob, kServer), Gives("new"));
    engine.context.version = kRk5ScriptVersion;
    EXPECT_THAT(Get(knob, kServer), Gives("new"));
    // Version 4.9 is too low for the newer binding, so the older one answers. A member with no
    // binding that low is unsupported, even though the object itself is valid.
    engine.context.version = {4, 9};
    EXPECT_THAT(Get(knob, kServer), Gives("old"));
    EXPECT_THAT(Get(knob, p_StrokeWeight), FailsWith(kScriptUnsupportedError, p_StrokeWeight));
    EXPECT_THAT(Get(knob, kTurn), FailsWith(kScriptUnsupportedError));
    EXPECT_THAT(Get(document, kServer), FailsWith(kScriptUnsupportedError));
}

TEST_F(Scripting, EachTargetGoesToTheProviderOfItsNearestClassOnce) {
    const ScriptValue targets{Dial(1), Dial(2, kKnobClass), Dial(3)};
    // The answers 11, 12 and 13 follow the order of the targets, although the knob in the middle
    // is served by another provider. All three turns form one undo step.
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Call(targets, kTurn, {{p_By, 10}}), Gives({11, 12, 13})); }), "Turn");
    EXPECT_THAT(DialLog(), ElementsAre("old turn", "new turn", "old turn"));
    // The dial alone could turn; the spread beside it has no such method, which refuses the call
    // as a whole.
    ExpectRefused(kScriptUnsupportedError, kTurn, [&] {
        return Call({targets.Items()[0], spread}, kTurn, {{p_By, 1}});
    });
}

TEST_F(Scripting, PaintGoesFirstAndEachProviderIsOpenedOnce) {
    const ScriptValue dial = Dial(0);
    // The properties are given in the reverse of the order the log expects, so passing in input
    // order is not enough. The new provider opens and closes inside the old one's pre and post,
    // and the old one is not reopened for the two properties that follow.
    EXPECT_THAT(Set(dial, {{kReading, 1}, {p_StrokeType, 0}, {p_StrokeWeight, 0}, {p_FillColor, 0}}), Succeeds());
    EXPECT_THAT(DialLog(), ElementsAre("old pre", "old flcl", "new pre", "new lnwt", "new post", "old stty", "old read",
                                       "old post"));
}

TEST_F(Scripting, AFailedPutChangesNothingAndStillClosesItsProvider) {
    const ScriptValue dial = Dial(5);
    ExpectRefused(kScriptRangeError, kReading, [&] { return Set(dial, kReading, 101); });
    EXPECT_THAT(DialLog(), ElementsAre("old pre", "old read", "old post"));
    // The valid reading of 6 stands ahead of the read-only property in the same put, yet the dial
    // must still read 5 afterwards.
    ExpectRefused(kScriptReadOnlyError, kServer, [&] { return Set(dial, {{kReading, 6}, {kServer, "mine"}}); });
    EXPECT_THAT(Get(dial, kReading), Gives(5));
}

TEST_F(Scripting, TogetherAFailureTakesAllBack) {
    const ScriptValue targets{Dial(1), Dial(95), Dial(3)};
    // The middle target would reach 95 + 10 = 105, which is out of range. Targets handled together
    // succeed or fail together, so the error mode makes no difference here.
    for (const ErrorMode mode : {ErrorMode::kStopAtFirstError, ErrorMode::kContinue}) {
        engine.errorMode = mode;
        ExpectRefused(kScriptRangeError, p_By, [&] { return Call(targets, kTurn, {{p_By, 10}}); });
    }
    ExpectRefused(kScriptMissingParameterError, p_By, [&] { return Call(targets, kTurn); });
}

TEST_F(Scripting, OneByOneOnlyTheFailingTargetIsTakenBack) {
    const ScriptValue first = Dial(1), failing = Dial(95), last = Dial(3);
    // The call as a whole reports the range error, yet it must still leave an undoable step,
    // because the targets that succeeded keep their change.
    const auto turn = [&] {
        ScriptAnswer answer;
        ExpectUndoable([&] { answer = Call({first, failing, last}, kTurn, {{p_By, 10}}); });
        EXPECT_THAT(answer, FailsWith(kScriptRangeError, p_By));
        return answer.outcomes;
    };
    engine.objectMode = ObjectMode::kOneByOne;
    // Two outcomes for three targets: the run stops at the failure, so the last dial is not tried
    // and has no entry.
    EXPECT_THAT(turn(), ElementsAre(kSuccess, kScriptRangeError));
    engine.errorMode = ErrorMode::kContinue;
    EXPECT_THAT(turn(), ElementsAre(kSuccess, kScriptRangeError, kSuccess));

    // The first dial turned in both runs, 1 + 10 + 10 = 21, while the last turned only in the
    // second, 3 + 10 = 13.
    EXPECT_THAT(Get(first, kReading), Gives(21));
    EXPECT_THAT(Get(failing, kReading), Gives(95));
    EXPECT_THAT(Get(last, kReading), Gives(13));
}

TEST_F(Scripting, ADeletedObjectIsRefusedUntilUndoRevivesIt) {
    const ScriptValue dial = Dial(7);
    // Fetched before the deletion, because a deleted dial refuses to be read.
    const ScriptValue preferences = Get(dial, kDialPrefs);
    // Naming the dial twice in one delete is refused, and the dial survives: the single delete
    // below still succeeds.
    ExpectRefused(kScriptObjectDeletedError, m_Delete, [&] { return Call({dial, dial}, m_Delete); });

    EXPECT_THAT(Call(dial, m_Delete), Succeeds());
    EXPECT_THAT(Get(dial, kReading), FailsWith(kScriptObjectDeletedError));
    EXPECT_THAT(Get(preferences, p_Parent), FailsWith(kScriptObjectDeletedError));
    // A deleted object is found even inside a nested list, and the error names the parameter that
    // carried it.
    EXPECT_THAT(Call(Application(), kEcho, {{p_With, {1, {dial}}}}), FailsWith(kScriptObjectDeletedError, p_With));
    Undo();
    EXPECT_THAT(Get(dial, kReading), Gives(7));
    // Values taken before the deletion work again after the undo, without being fetched anew.
    EXPECT_THAT(Get(preferences, p_Parent), Gives(dial));
    EXPECT_THAT(Get(dial, kDialPrefs), Gives(preferences));
    // Preferences of two dials must differ, or the equality checked just above would prove
    // nothing.
    EXPECT_THAT(Get(Dial(0), kDialPrefs), testing::Not(Gives(preferences)));
}

TEST_F(Scripting, NoProviderSeesNilOrANumberThatIsNotFinite) {
    DialLog().clear();
    // The NaN sits two lists deep, so checking only the outer value would let it through.
    EXPECT_THAT(Call(Application(), kEcho, {{p_With, {0, {std::nan("")}}}}),
                FailsWith(kScriptInvalidValueError, p_With));
    EXPECT_THAT(Call(Application(), kEcho, {{p_With, HUGE_VAL}}), FailsWith(kScriptInvalidValueError, p_With));
    // One null among the targets refuses the call, although the application beside it is valid.
    EXPECT_THAT(Call({Application(), nullptr}, kEcho, {{p_With, 1}}), FailsWith(kScriptMissingObjectError));
    EXPECT_THAT(Call(document, m_Create), FailsWith(kScriptMissingParameterError, p_ObjectClass));
    EXPECT_THAT(DialLog(), testing::IsEmpty());
}

TEST_F(Scripting, TheHostsObjectsHaveParentsAndCollections) {
    const UIDRef second = AddSpread({.pages = 2});
    const auto root = Query<IScript>(document);
    EXPECT_THAT(Get(Page(), p_Parent), Gives(spread));
    EXPECT_THAT(Get(spread, p_Parent), Gives(document));
    EXPECT_THAT(Get(document, p_Parent), Gives(Application()));
    EXPECT_THAT(Get(Application(), p_Parent), Gives(nullptr));

    EXPECT_THAT(All(document, c_Spread), Gives({spread, second}));
    EXPECT_THAT(All(document, c_Layer), Gives({DocumentLayer()}));
    EXPECT_THAT(All(spread, c_Page), Gives({Page()}));
    // Counting from the document reaches pages inside the spreads: one on the first and two on the
    // second.
    EXPECT_THAT(engine.Count(root, c_Page), Gives(3));
    // Index -1 counts from the end. With two spreads, index 2 is past the last one and gives an
    // empty value rather than an error.
    EXPECT_THAT(engine.GetNth(root, c_Spread, -1), Gives(second));
    EXPECT_THAT(engine.GetNth(root, c_Spread, 2), Gives(ScriptData()));
}

TEST_F(Scripting, ALabelIsStoredAndFindsItsObjectForOldScripts) {
    const UIDRef second = AddSpread();
    EXPECT_EQ(ExpectUndoable([&] { Set(second, p_CodePtag, "back"); }), "Set Label");
    ExpectRefused(kScriptInvalidValueError, p_CodePtag, [&] { return Set(second, p_CodePtag, 1); });
    // The lookup below runs on the reopened document, so it finds the label only if it was saved.
    SaveAndOpen();

    engine.context.version = kRk6ScriptVersion;
    const auto root = Query<IScript>(document);
    EXPECT_THAT(engine.GetByName(root, c_Spread, ScriptValue("back")), Gives(Reopened(second)));
    EXPECT_THAT(engine.GetByName(root, c_Spread, ScriptValue("front")), FailsWith(kScriptMissingObjectError));
}

TEST_F(Scripting, BeforeAndAfterTakeOnlyASiblingAsTheirReference) {
    // Builds a request holding just a position and a reference, and returns either the resolved
    // location or an error.
    const auto locate = [](const ScriptValue& position, const ScriptValue& reference) {
        const auto request = ScriptRequestData::Create({});
        request->InsertRequestData(p_ReferenceObjectPosition, position);
        request->InsertRequestData(p_KeyObject, reference);
        return Utils<IPrivateScriptUtils>()->GetLocationParameter(*request, kDialClass);
    };
    const ScriptValue knob = Dial(0, kKnobClass);
    EXPECT_EQ(locate(en_After, knob)->reference, knob.QueryObject());
    // AtEnd takes the containing spread as its reference; the same spread is refused for Before,
    // which needs a sibling.
    EXPECT_EQ(locate(en_AtEnd, spread)->position, en_AtEnd);
    EXPECT_EQ(locate(en_Before, spread).Error(), kScriptInvalidValueError);
    // The knob is a valid reference for After, but not together with en_None.
    EXPECT_EQ(locate(en_None, knob).Error(), kScriptInvalidValueError);
}

TEST(ScriptTables, NoTwoBindingsCompete) {
    std::set<std::tuple<ScriptBinding::Kind, ScriptID, ScriptID, ScriptVersion, std::vector<ScriptID>>> seen;
    // Bindings may share a class and id as long as the kind, first version or parents differ. A
    // full match makes insert report false, and the message prints the class and id to look for.
    for (const ScriptBinding& binding : ScriptTables::AllBindings()) {
        EXPECT_TRUE(
            seen.insert({binding.kind, binding.scriptClass, binding.id, binding.firstVersion, binding.parents}).second)
            << ScriptData::Enumeration(binding.scriptClass) << ' ' << ScriptData::Enumeration(binding.id);
    }
}

}  // namespace
