/*
 * Checks the two script methods that switch a style's X, Y, width and height settings on or off,
 * and how the styles at the top of a document are found by index and counted. The fixture gives
 * its style four known values with only Y switched on. Tests of the methods call them through the
 * style's script object and compare the switches before and after; the last test passes requests
 * straight to the script provider instead.
 */
#include "StyleScriptFixture.h"
#include "host/scripting/IScriptProvider.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"
#include "scripting/ScriptRequestData.h"
#include "scripting/ScriptTable.h"

namespace {

class StyleSizeAndPosition : public StyleScriptFixture {
protected:
    // The style can be made in the initializer because the base fixture, which holds the document,
    // is built first.
    StyleSizeAndPosition() : style(NewStyle("Placed")) {
        InOneStep([&] {
            for (const auto& [attribute, value] : {std::pair{LayoutAttribute::kX, 10.0},
                                                   {LayoutAttribute::kY, 20.0},
                                                   {LayoutAttribute::kWidth, 30.0},
                                                   {LayoutAttribute::kHeight, 40.0}}) {
                // The second argument is the switch, true for Y alone. With one setting on and
                // three off, a test can see both a setting turned on and one turned off, as well
                // as those left alone.
                Options()->SetAttribute(value, attribute == LayoutAttribute::kY, attribute);
            }
        });
    }

    InterfacePtr<IGfxLayoutAttributeOptions> Options() const { return Query<IGfxLayoutAttributeOptions>(Ref(style)); }

    /// Which settings are on, in the order X, Y, width, height, and whether their values stayed.
    std::vector<bool> Switches() const {
        std::vector<bool> on;
        const std::pair<LayoutAttribute, VoReal> kept[] = {{LayoutAttribute::kX, 10.0},
                                                           {LayoutAttribute::kY, 20.0},
                                                           {LayoutAttribute::kWidth, 30.0},
                                                           {LayoutAttribute::kHeight, 40.0}};
        for (const auto& [attribute, value] : kept) {
            const auto setting = Options()->GetAttribute(attribute);
            // Exact comparison is enough, since the same literals were stored. ASSERT cannot be
            // used in a function that returns a value, so the next line tests the setting again
            // before reading it and adds false for a missing one; the result thus keeps its four
            // places.
            EXPECT_TRUE(setting && setting->value == value);
            on.push_back(setting && setting->enabled);
        }
        return on;
    }

    UID style;
};

// Every case starts from {false, true, false, false}. Width alone, switched on, gives {false,
// true, true, false}: Y stays on because the choice does not cover it. Y alone, switched off,
// leaves all four off.
TEST_F(StyleSizeAndPosition, EachChoiceSwitchesItsSettingsAndKeepsTheirValues) {
    const struct {
        ScriptID method;
        ScriptID which;
        bool isOn;
        std::vector<bool> switches;
    } cases[] = {
        {m_ChangeDimensionAttributes, en_WidthAndHeight, true, {false, true, true, true}},
        {m_ChangeDimensionAttributes, en_WidthOnly, true, {false, true, true, false}},
        {m_ChangeDimensionAttributes, en_HeightOnly, true, {false, true, false, true}},
        {m_ChangePositionAttributes, en_XOnly, true, {true, true, false, false}},
        {m_ChangePositionAttributes, en_YOnly, false, {false, false, false, false}},
        {m_ChangePositionAttributes, en_XAndY, true, {true, true, false, false}},
    };
    for (const auto& test : cases) {
        ExpectUndoable([&] {
            EXPECT_THAT(Call(Script(style), test.method, {{p_WhichAttributes, test.which}, {p_CodePaTr, test.isOn}}),
                        Succeeds());
        });
        EXPECT_EQ(Switches(), test.switches);
        // Takes the call back, so that the next case starts from the fixture's switches again.
        Undo();
    }
}

// A parameter left out and one of the wrong type give different errors, and each error names the
// parameter at fault.
TEST_F(StyleSizeAndPosition, TheChoiceAndTheSwitchAreRequired) {
    for (const ScriptID method : {m_ChangeDimensionAttributes, m_ChangePositionAttributes}) {
        ExpectRefused(kScriptMissingParameterError, p_WhichAttributes, [&] {
            return Call(Script(style), method, {{p_CodePaTr, true}});
        });
        ExpectRefused(kScriptInvalidValueError, p_WhichAttributes, [&] {
            return Call(Script(style), method, {{p_WhichAttributes, "width"}, {p_CodePaTr, true}});
        });
        // For one of the two methods this choice belongs to the other, and so does the one below;
        // the refusal still has to be about the switch.
        ExpectRefused(kScriptMissingParameterError, p_CodePaTr, [&] {
            return Call(Script(style), method, {{p_WhichAttributes, en_WidthOnly}});
        });
        ExpectRefused(kScriptInvalidValueError, p_CodePaTr, [&] {
            return Call(Script(style), method, {{p_WhichAttributes, en_XOnly}, {p_CodePaTr, 1.5}});
        });
    }
}

// The call succeeds but does nothing. X is off at the start, so switching it on by mistake would
// show.
TEST_F(StyleSizeAndPosition, AChoiceOfTheOtherMethodSwitchesNothing) {
    const auto before = Switches();
    EXPECT_THAT(Call(Script(style), m_ChangeDimensionAttributes, {{p_WhichAttributes, en_XOnly}, {p_CodePaTr, true}}),
                Succeeds());
    EXPECT_EQ(Switches(), before);
}

TEST_F(StyleSizeAndPosition, TheStylesAtTheTopAreCountedWithoutTheGroups) {
    NewGroup("Group");
    const auto root = Styles()->GetRootHierarchy();
    int32_t styles = 0;
    // The root's children are styles and groups mixed; only a style has IObjectStyleInfo, so each
    // one adds 1 and a group adds 0.
    for (int32_t n = 0; n < root->GetChildCount(); ++n) styles += Has<IObjectStyleInfo>(Ref(root->GetChildUID(n)));
    // Makes sure a group is among the children. Without one, counting children would give the same
    // number as counting styles, and the checks below would prove nothing.
    ASSERT_LT(styles, root->GetChildCount());

    const auto provider =
        CreateObject<IScriptProvider>(ScriptTables::BossOfProvider(kObjectStyleScriptProvider130Impl));
    // The last index and the first one past it. With 5 styles, index 4 gives one result and index
    // 5 none, yet both requests succeed. The fixture's own style sits at the top, so the lower
    // index is never negative.
    for (const int32_t index : {styles - 1, styles}) {
        const auto request = ScriptRequestData::Create({.kind = RequestKind::kGetObject,
                                                        .context = engine.context,
                                                        .desiredType = c_ObjectStyle,
                                                        .objectForm = ObjectForm::kByIndex,
                                                        .index = index});
        EXPECT_EQ(provider->GetObject(*request, Document().QueryObject()), kSuccess);
        EXPECT_EQ(request->GetResults().size(), index < styles ? 1u : 0u);
    }
    const auto count = ScriptRequestData::Create({.kind = RequestKind::kGetObject,
                                                  .context = engine.context,
                                                  .desiredType = c_ObjectStyle,
                                                  .objectForm = ObjectForm::kCount});
    EXPECT_EQ(provider->GetObject(*count, Document().QueryObject()), kSuccess);
    // A count comes back as an integer in the first result, not as one result for each style.
    EXPECT_EQ(count->GetResults().front().value, ScriptData::Integer(styles));
}

}  // namespace
