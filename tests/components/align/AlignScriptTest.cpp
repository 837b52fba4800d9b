/*
 * Drives align and distribute through script calls and checks positions, stored preferences and
 * refusals. ExpectLefts runs a method as one undoable step, compares the lefts of the squares and
 * undoes the step, so its calls within a test start from the same layout, while values written to
 * the preferences stay in force for later calls. A reference or spacing left out of a call can
 * come from these preferences, so several tests run a method both with and without them.
 */
#include "AlignFixture.h"
#include "host/placing/IPlaceGun.h"
#include "support/ScriptFixture.h"

namespace {

class AlignScript : public AlignFixture<ScriptFixture> {
protected:
    /// On the squares, of which one is listed twice.
    ScriptAnswer Run(ScriptID method, Parameters parameters) {
        // Listing small twice must not add a fourth item: the even gaps expected further down,
        // with lefts of 0, 25 and 60, hold for three.
        parameters.push_back({p_AlignDistributeItems, {small, medium, large, small}});
        return Call(document, method, parameters);
    }

    void ExpectLefts(ScriptID method, const Parameters& parameters, const std::vector<VoReal>& lefts) {
        ExpectUndoable([&] { EXPECT_THAT(Run(method, parameters), Succeeds()); });
        EXPECT_THAT(Lefts(squares), Are(lefts));
        Undo();
    }

    const ScriptValue preferences = Get(Application(), p_AlignDistributePreferences);
};

TEST_F(AlignScript, TheReferenceIsTheGivenOneOrTheSessions) {
    SetBleed({9, 9, 9, 9});
    // The single page spans -300 to 300, so margins of 50 start at -250 and the bleed of 9 at
    // -309; medium lies at 20 and the leftmost square at 0.
    for (const auto& [reference, left] : {std::pair{en_AlignToKeyObject, 20.},
                                          {en_AlignToPage, -300.},
                                          {en_AlignToSpread, -300.},
                                          {en_AlignToMargins, -250.},
                                          {en_CodeToBl, -309.},
                                          {en_AlignToItems, 0.}}) {
        Parameters parameters{{p_AlignOption, en_LeftEdges}, {p_KeyObject, medium}};
        // The copy is taken before the reference is added, so the later call with the shorter list
        // has to fall back on the preference.
        Parameters named = parameters;
        named.push_back({p_AlignDistributeBounds, reference});
        ExpectLefts(m_Align, named, {left, left, left});

        EXPECT_THAT(Set(preferences, p_AlignDistributeBounds, reference), Succeeds());
        EXPECT_THAT(Get(preferences, p_AlignDistributeBounds), Gives(reference));
        ExpectLefts(m_Align, parameters, {left, left, left});
    }
}

TEST_F(AlignScript, WithoutAnOptionThePageIsTheReference) {
    // The given margins have no effect here: the right edges meet the page's at 300, so small
    // lands at 300 - 10 = 290, where the margins would give 240.
    ExpectLefts(m_Align, {{p_AlignDistributeBounds, en_AlignToMargins}}, {290, 280, 260});
    ExpectLefts(m_Distribute, {}, {-300, -20, 260});
}

TEST_F(AlignScript, TheSpacingIsTheGivenOneOrThatOfTheFittingRecord) {
    const Parameters::value_type gaps{p_DistributeSpacing, en_HorizontalSpace};
    ExpectLefts(m_Distribute, {gaps}, {0, 25, 60});
    // Small ends at 10, so a gap of 1 puts medium at 11, and medium's end at 31 puts large at 32.
    ExpectLefts(m_Distribute, {gaps, {p_UseAlignDistributeValue, true}, {p_AlignDistributeValue, 1}}, {0, 11, 32});

    EXPECT_THAT(Set(preferences, {{p_DistributeByValueEnabled, true},
                                  {p_DistributeByValue, 100},
                                  {p_DistributeSpacingEnabled, true},
                                  {p_DistributeSpacingValue, 2}}),
                Succeeds());
    ExpectLefts(m_Distribute, {gaps}, {0, 12, 34});
    ExpectLefts(m_Distribute, {gaps, {p_UseAlignDistributeValue, false}}, {0, 25, 60});
    ExpectLefts(m_Distribute, {{p_DistributeSpacing, en_LeftEdges}}, {0, 100, 200});
    // With this reference the gaps take the 100 and not the 2: small ends at -290, medium runs
    // from -190 to -170, and large starts at -70.
    ExpectLefts(m_Distribute, {gaps, {p_AlignDistributeBounds, en_CodeToBl}}, {-300, -190, -70});
}

TEST_F(AlignScript, OffsetsComeBackInTheUnitTheyWereGivenIn) {
    engine.context.horizontalUnit = 12;
    EXPECT_THAT(Set(preferences, {{p_DistributeSpacingValue, 2}, {p_DistributeSpacingEnabled, true}}), Succeeds());
    // The stored offset is the script value times the unit, 2 * 12 = 24, and reading it through a
    // script gives 2 again.
    EXPECT_EQ(QuerySessionPreferences<IDistributeOffsetData>(IID_IDISTRIBUTESPACEOFFSETDATA)->GetOffset(), 24);
    EXPECT_THAT(Get(preferences, p_DistributeSpacingValue), Gives(2));
    EXPECT_THAT(Get(preferences, p_DistributeSpacingEnabled), Gives(true));
    EXPECT_THAT(Get(preferences, p_DistributeByValue), Gives(0));
    EXPECT_THAT(Get(preferences, p_DistributeByValueEnabled), Gives(false));
}

TEST_F(AlignScript, AKeyObjectAndItsSpacingAreRequiredFromVersionSix) {
    Parameters parameters{{p_AlignDistributeBounds, en_AlignToKeyObject}, {p_DistributeSpacing, en_LeftEdges}};
    // Captured by reference, so the parameters added below reach the next call.
    const auto distribute = [&] { return Run(m_Distribute, parameters); };
    ExpectRefused(kScriptMissingParameterError, p_AlignDistributeValue, distribute);
    parameters.push_back({p_AlignDistributeValue, 50});
    ExpectRefused(kScriptMissingParameterError, p_KeyObject, distribute);
    parameters.push_back({p_KeyObject, medium});
    ExpectLefts(m_Distribute, parameters, {-30, 20, 70});

    engine.context.version = kRk5ScriptVersion;
    ExpectNoChange([&] { EXPECT_THAT(distribute(), Succeeds()); });
}

TEST_F(AlignScript, UnfitItemsAreRefused) {
    const auto align = [&](const ScriptValue& items, const UIDRef& key) {
        return Call(document, m_Align,
                    {{p_AlignDistributeItems, items},
                     {p_AlignOption, en_LeftEdges},
                     {p_AlignDistributeBounds, en_AlignToKeyObject},
                     {p_KeyObject, key}});
    };
    const UIDRef elsewhere = Rectangle({0, 0, 10, 10}, LayerOf(AddSpread()));
    // Joins the new document's database to this spread's uid, which relies on both documents
    // giving their spread the same uid.
    const UIDRef otherSpread{Documents::New().database, spread.uid};
    const UIDRef foreign = Rectangle({0, 0, 10, 10}, LayerOf(otherSpread));
    const UIDRef loaded = Square(200, 10);
    InOneStep([&] { Query<IPlaceGun>(document)->Load(loaded.uid); });

    // The key object is valid here, so the refusal has to come from the list.
    for (const UIDRef& unfit : {elsewhere, foreign, document}) {
        ExpectRefused(kScriptInvalidValueError, p_AlignDistributeItems, [&] { return align({small, unfit}, medium); });
    }
    ExpectRefused(kScriptInvalidValueError, p_KeyObject, [&] { return align(large, foreign); });
    ExpectRefused(kInPlaceGunError, {}, [&] { return align({small, loaded}, medium); });
    ExpectRefused(kInPlaceGunError, {}, [&] { return align(small, loaded); });
    ExpectRefused(kFailure, {}, [&] { return align("text", medium); });
}

TEST_F(AlignScript, UnknownEnumerationsAndFailedMovesAreErrors) {
    ExpectRefused(kScriptInvalidValueError, p_AlignOption, [&] {
        return Run(m_Align, {{p_AlignOption, en_CodeVets}});
    });
    ExpectRefused(kScriptInvalidValueError, p_AlignDistributeBounds, [&] {
        return Run(m_Distribute, {{p_AlignDistributeBounds, en_LeftEdges}});
    });
    ExpectRefused(kScriptInvalidValueError, p_AlignDistributeBounds,
                  [&] { return Set(preferences, p_AlignDistributeBounds, en_LeftEdges); });
    // A fixed spacing is needed to provoke this error; with even spacing a locked item just stays
    // in place.
    Lock(large);
    ExpectRefused(kItemLockedError, {}, [&] {
        return Run(m_Distribute, {{p_DistributeSpacing, en_LeftEdges}, {p_UseAlignDistributeValue, true}});
    });
}

}  // namespace
