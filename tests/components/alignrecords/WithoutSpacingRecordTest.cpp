/*
 * Calls the distribute script method on two rectangles and checks which missing spacing parameter
 * a refusal names. Distribute supplies the items and the horizontal direction itself, so each call
 * in the test lists only the spacing parameters it is about.
 */
#include "objectmodel/BossTable.h"
#include "pageitems/align/AlignIDs.h"
#include "support/ScriptFixture.h"

namespace {

// This session keeps no record of the spacing between items, so a script must give all of it.
const BossTable kTestBosses{
    AddTo(kSessionWorkspaceBoss, {{IID_IDISTRIBUTESPACEOFFSETDATA, "NoSpacingRecord"_impl}}),
};

class WithoutSpacingRecord : public ScriptFixture {
protected:
    ScriptAnswer Distribute(Parameters parameters) {
        parameters.push_back({p_AlignDistributeItems, {left, right}});
        parameters.push_back({p_DistributeSpacing, en_HorizontalSpace});
        return Call(document, m_Distribute, parameters);
    }

    const UIDRef left = Rectangle({0, 0, 10, 10});
    const UIDRef right = Rectangle({0, 50, 10, 70});
};

TEST_F(WithoutSpacingRecord, TheParameterThatIsMissingIsNamed) {
    // With neither parameter given, the value is the one named, so it is reported ahead of the
    // flag that turns it on.
    ExpectRefused(kScriptMissingParameterError, p_AlignDistributeValue, [&] { return Distribute({}); });
    ExpectRefused(kScriptMissingParameterError, p_UseAlignDistributeValue, [&] {
        return Distribute({{p_AlignDistributeValue, 5}});
    });
    ExpectRefused(kScriptMissingParameterError, p_AlignDistributeValue, [&] {
        return Distribute({{p_UseAlignDistributeValue, true}});
    });
    // Only the two together are enough, and the distribution then has to undo as well.
    ExpectUndoable([&] {
        EXPECT_THAT(Distribute({{p_AlignDistributeValue, 5}, {p_UseAlignDistributeValue, true}}), Succeeds());
    });
}

}  // namespace
