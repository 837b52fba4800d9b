/*
 * Uses the find and change preferences as sets of search criteria, where a property that is not
 * part of the search reads as en_Nothing.
 */
#include "support/ScriptFixture.h"

namespace {

class SearchAttributes : public ScriptFixture {
protected:
    const ScriptValue find = Get(Application(), p_FindObjectPreferences);
    const ScriptValue change = Get(Application(), p_ChangeObjectPreferences);
};

// All criteria are added in one request and then removed singly, so each one must survive the
// removal of those before it. The change preferences must stay empty throughout.
TEST_F(SearchAttributes, CriteriaAreAddedAndRemovedOneByOne) {
    // The crop has another provider than the properties around it.
    const Parameters criteria{{p_LeftLineEnd, en_ArrowLineEnd},
                              {p_LeftCrop, 4},
                              {p_RightLineEnd, en_BarLineEnd},
                              {p_FillTint, 30},
                              {p_StrokeWeight, 2}};
    EXPECT_THAT(Set(find, criteria), Succeeds());
    for (const auto& [property, value] : criteria) {
        EXPECT_THAT(Get(find, property), Gives(value));
        EXPECT_THAT(Get(change, property), Gives(en_Nothing));
        EXPECT_THAT(Set(find, property, en_Nothing), Succeeds());
        EXPECT_THAT(Get(find, property), Gives(en_Nothing));
    }
    EXPECT_THAT(Get(find, p_StrokeType), Gives(en_Nothing));
    EXPECT_THAT(Get(find, p_StrokeDashAndGap), Gives(en_Nothing));
    // A version 3 script gets en_None for an absent line end, where newer ones get en_Nothing.
    engine.context.version = kRk3ScriptVersion;
    EXPECT_THAT(Get(find, p_LeftLineEnd), Gives(en_None));
}

TEST_F(SearchAttributes, ARefusedOrUndonePutLeavesNoCriterion) {
    // The tint is valid and comes first, but the bad miter limit must keep it out as well.
    EXPECT_THAT(Set(change, {{p_FillTint, 30}, {p_MiterLimit, 0}}), FailsWith(kScriptRangeError, p_MiterLimit));
    EXPECT_THAT(Get(change, p_FillTint), Gives(en_Nothing));
    EXPECT_THAT(Set(change, p_FillTint, 30), Succeeds());
    Undo();
    EXPECT_THAT(Get(change, p_FillTint), Gives(en_Nothing));
}

}  // namespace
