/*
 * Reads and writes the transparency settings of an object style through script properties and
 * holds the answers against the categories the style itself has enabled. SettingsOf fetches the
 * settings object for one part of an owner, and Enabled asks the style again at each call, so the
 * script's view and the stored list check each other. Refused writes are also shown to leave the
 * document as it was.
 */
#include "StyleScriptFixture.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"

namespace {

class StyleTransparencySettings : public StyleScriptFixture {
protected:
    StyleTransparencySettings() : style(NewStyle("Glow")) {}

    ScriptValue SettingsOf(UID owner, ScriptID property) const { return Get(Script(owner), property); }
    std::vector<CategoryID> Enabled() const { return Query<IObjStylesAttrCategoriesList>(Ref(style))->GetCategories(); }

    UID style;
};

TEST_F(StyleTransparencySettings, AnEffectOfOnePartSwitchesItsOneCategoryInOneEdit) {
    const ScriptValue stroke = SettingsOf(style, p_StrokeTransparencySettings);
    EXPECT_THAT(Get(stroke, p_EnableDropShadow), Gives(false));
    const auto before = Enabled();
    ExpectUndoable([&] { EXPECT_THAT(Set(stroke, p_EnableDropShadow, true), Succeeds()); });
    // The earlier list plus one entry, in any order: a switch that also dropped or added another
    // category would fail here.
    auto expected = before;
    expected.push_back(kObjStylesXPStrokeObdsCategory);
    EXPECT_THAT(Enabled(), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(Get(stroke, p_EnableDropShadow), Gives(true));
    // The page item part must still answer as the list stood before the edit, whatever a new style
    // starts with.
    EXPECT_THAT(Get(SettingsOf(style, p_PageItemTransparencySettings), p_EnableDropShadow),
                Gives(std::ranges::count(before, kObjStylesXPPageItemObdsCategory) > 0));

    // Setting a value that already holds succeeds, but must not count as a change.
    ExpectNoChange([&] { EXPECT_THAT(Set(stroke, p_EnableDropShadow, true), Succeeds()); });
    ExpectUndoable([&] { EXPECT_THAT(Set(stroke, p_EnableDropShadow, false), Succeeds()); });
    EXPECT_THAT(Enabled(), testing::UnorderedElementsAreArray(before));
    ExpectNoChange([&] { EXPECT_THAT(Set(stroke, p_EnableDropShadow, false), Succeeds()); });
}

TEST_F(StyleTransparencySettings, EachPartHasTheCategoryOfItsOwn) {
    const struct {
        ScriptID property;
        CategoryID category;
    } parts[] = {
        {p_PageItemTransparencySettings, kObjStylesXPPageItemObtcCategory},
        {p_StrokeTransparencySettings, kObjStylesXPStrokeObtcCategory},
        {p_FillTransparencySettings, kObjStylesXPFillObtcCategory},
        {p_ContentTransparencySettings, kObjStylesXPContentObtcCategory},
    };
    for (const auto& part : parts) {
        // Off comes first, so the later count of 1 comes from switching on and not from the new
        // style's starting state. It also rules out a double entry.
        EXPECT_THAT(Set(SettingsOf(style, part.property), p_EnableTransparency, false), Succeeds());
        EXPECT_EQ(std::ranges::count(Enabled(), part.category), 0);
        EXPECT_THAT(Set(SettingsOf(style, part.property), p_EnableTransparency, true), Succeeds());
        EXPECT_EQ(std::ranges::count(Enabled(), part.category), 1);
    }
}

TEST_F(StyleTransparencySettings, TheRootStyleAndObjectsThatAreNoStyleAreRefused) {
    const ScriptValue none = SettingsOf(Root(), p_FillTransparencySettings);
    EXPECT_THAT(Get(none, p_EnableSatin), FailsWith(kRootStyleAccessError));
    ExpectNoChange([&] { EXPECT_THAT(Set(none, p_EnableSatin, true), FailsWith(kRootStyleAccessError)); });

    // This settings object hangs on the document instead of a style, so the error differs from the
    // root style's.
    const auto stray = Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(
        kPreferencesScriptObjectBoss, c_ObjStyleXPFillSettingsCategory, Document().QueryObject());
    EXPECT_THAT(Get(ScriptValue(stray), p_EnableSatin), FailsWith(kScriptMissingObjectError));
}

TEST_F(StyleTransparencySettings, AValueThatIsNoBooleanIsRefused) {
    const ScriptValue fill = SettingsOf(style, p_FillTransparencySettings);
    ExpectNoChange([&] {
        EXPECT_THAT(Set(fill, p_EnableInnerGlow, "on"), FailsWith(kScriptInvalidValueError, p_EnableInnerGlow));
    });
}

}  // namespace
