/*
 * Checks page item properties and fitting methods through the scripting layer. A test puts values
 * on the fixture's box, then reads them back directly, after saving and reopening, or as resulting
 * geometry. Some answers also depend on the version held in the engine's context, which a test
 * changes midway.
 */
#include "TransformScriptFixture.h"

namespace {

using Version70 = TransformScriptFixture;

const ScriptID kFixed = en_FixedDimension;
const ScriptID kFlexible = en_FlexibleDimension;

TEST_F(Version70, EachAxisHasItsOwnConstraints) {
    Put(box, p_HorizontalLayoutConstraints, {kFixed, kFlexible, kFixed});
    Put(box, p_VerticalLayoutConstraints, {kFixed, kFixed, kFlexible});
    // The bad values are a bare enumerator, a list of two, and a list of three whose last entry is
    // en_None. None of them may disturb the constraints put before.
    for (const ScriptValue& bad :
         {ScriptValue(kFixed), ScriptValue{kFixed, kFixed}, ScriptValue{kFixed, kFixed, en_None}}) {
        ExpectRefused(kScriptInvalidValueError, {}, [&] { return Set(box, p_VerticalLayoutConstraints, bad); });
    }
    SaveAndOpen();
    EXPECT_THAT(Get(Reopened(box), p_HorizontalLayoutConstraints), Gives({kFixed, kFlexible, kFixed}));
    EXPECT_THAT(Get(Reopened(box), p_VerticalLayoutConstraints), Gives({kFixed, kFixed, kFlexible}));
}

TEST_F(Version70, AnItemBesideThePagesHasNoParentPage) {
    EXPECT_THAT(Get(box, p_ParentPage), Gives(Page()));
    EXPECT_THAT(Get(Rectangle({400, 0, 420, 20}), p_ParentPage), Gives(nullptr));
    ExpectNoChange([&] { EXPECT_THAT(Set(box, p_ParentPage, nullptr), Succeeds()); });
    engine.context.version = kRk6ScriptVersion;
    EXPECT_THAT(Get(box, p_ParentPage), FailsWith(kScriptUnsupportedError));
}

TEST_F(Version70, ValuesOfOtherTypesResetNameAndVisibility) {
    Put(box, p_Name, "Logo");
    Put(box, p_Visible, false);
    EXPECT_THAT(Get(box, p_Name), Gives("Logo"));
    EXPECT_THAT(Get(box, p_Visible), Gives(false));
    // A wrong type resets instead of converting, so 0 makes the box visible again rather than
    // hidden.
    Put(box, p_Name, 7);
    Put(box, p_Visible, 0);
    EXPECT_THAT(Get(box, p_Name), Gives(""));
    EXPECT_THAT(Get(box, p_Visible), Gives(true));
}

TEST_F(Version70, ClearedFittingOptionsNoLongerApply) {
    const UIDRef graphic = Graphic(box, {0, 0, 20, 20});
    Play(box, m_Fit, {{p_Given, en_ContentToFrame}});
    Play(graphic, m_Rotate, {{p_By, 90}});
    Play(box, m_ClearFrameFittingOptions);
    // Applying the options still succeeds once they are cleared, but must not refit the graphic,
    // whose width stays at 50.
    EXPECT_THAT(Call(box, m_Fit, {{p_Given, en_ApplyFrameFittingOptions}}), Succeeds());
    EXPECT_NEAR(Bounds(graphic).Width(), 50, 1e-6);
    EXPECT_THAT(Call(other, m_ClearFrameFittingOptions), Succeeds());
}

}  // namespace
