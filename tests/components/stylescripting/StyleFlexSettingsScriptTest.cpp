/*
 * Sets flex layout properties through the settings object that scripts get from a style, and
 * checks the container and content records stored on that style. Settings, Container and Content
 * ask the style anew at each call, so a check sees the state after the last edit. The tests cover
 * codes, sizes in script units, refused values and undo. The last test calls the provider directly
 * to show how a request ties the settings object to its style.
 */
#include "StyleScriptFixture.h"
#include "host/scripting/IScriptProvider.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "scripting/ScriptCode.h"
#include "scripting/ScriptRequestData.h"
#include "scripting/ScriptTable.h"

namespace {

class StyleFlexSettings : public StyleScriptFixture {
protected:
    StyleFlexSettings() : style(NewStyle("Row")) {}

    ScriptValue Settings() const { return Get(Script(style), p_FlexLayoutSettings); }
    const FlexContainerAttrs& Container() const {
        return Query<IFlexLayoutContainerAttributes>(Ref(style))->GetAttributes();
    }
    const FlexContentAttrs& Content() const { return Query<IFlexLayoutContentAttributes>(Ref(style))->GetAttributes(); }

    UID style;
};

// The settings object can be read from the style but not replaced; its own properties are what a
// script changes.
TEST_F(StyleFlexSettings, TheSettingsObjectBelongsToTheStyle) {
    EXPECT_THAT(Get(Settings(), p_Parent), Gives(Script(style)));
    EXPECT_THAT(Set(Script(style), p_FlexLayoutSettings, 1), FailsWith(kScriptReadOnlyError));
}

TEST_F(StyleFlexSettings, EachChoiceIsStoredByItsNumberInOneEdit) {
    const struct {
        ScriptID property;
        ScriptID code;
        FlexContainerAttrs record;
    } cases[] = {
        {p_FlexHeightMode, en_FlexFill, {.heightMode = FlexSizeMode{4}}},
        {p_FlexWidthMode, en_FlexFixed, {.widthMode = FlexSizeMode{0}}},
        {p_FlexDirection, en_FlexColumn, {.direction = FlexDirection{2}}},
        {p_FlexWrap, en_FlexWrap, {.wrap = FlexWrap{1}}},
        {p_FlexJustification, en_FlexSpaceEvenly, {.justification = FlexJustification{5}}},
        {p_FlexAlignItems, en_FlexCenter, {.alignItems = FlexAlignItems{4}}},
        {p_FlexAlignContent, en_FlexCenter, {.alignContent = FlexAlignContent{2}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(CodeOf(test.property));
        // Copied by value, because Container returns a reference, which could show the new values
        // after the edit.
        const FlexContainerAttrs before = Container();
        ExpectUndoable([&] { EXPECT_THAT(Set(Settings(), test.property, test.code), Succeeds()); });
        EXPECT_THAT(Get(Settings(), test.property), Gives(test.code));
        EXPECT_NE(Container(), before);
        // A single undo must restore the whole record, which shows that the setting was one edit.
        // It also lets the next case start from the same values.
        Undo();
        EXPECT_EQ(Container(), before);
    }
}

// The item modes go to the content record, while the plain width and height modes of the previous
// test go to the container record. The script code for automatic is stored as kHug.
TEST_F(StyleFlexSettings, TheItemSizeModesAreThoseOfTheStyleAsAFlexItem) {
    EXPECT_THAT(Set(Settings(), p_FlexItemWidthMode, en_FlexFill), Succeeds());
    EXPECT_THAT(Set(Settings(), p_FlexItemHeightMode, en_FlexAuto), Succeeds());
    EXPECT_EQ(Content().widthMode, FlexSizeMode::kFill);
    EXPECT_EQ(Content().heightMode, FlexSizeMode::kHug);
    EXPECT_THAT(Get(Settings(), p_FlexItemWidthMode), Gives(en_FlexFill));
}

TEST_F(StyleFlexSettings, AStoredValueWithoutACodeAndACodeOfAnotherPropertyFail) {
    InOneStep([&] {
        FlexContainerAttrs record = Container();
        // Stored through the interface, as this mode has no script code. Reading it then fails
        // instead of answering some other code.
        record.heightMode = FlexSizeMode::kMin;
        Query<IFlexLayoutContainerAttributes>(Ref(style))->SetAttributes(record);
    });
    EXPECT_THAT(Get(Settings(), p_FlexHeightMode), FailsWith(kFailure));
    // The code is valid for alignment but not for wrapping, and gives a plain failure. Text in its
    // place is caught as an invalid value, and that error names the property.
    ExpectNoChange([&] { EXPECT_THAT(Set(Settings(), p_FlexWrap, en_FlexCenter), FailsWith(kFailure)); });
    ExpectNoChange(
        [&] { EXPECT_THAT(Set(Settings(), p_FlexWrap, "wrap"), FailsWith(kScriptInvalidValueError, p_FlexWrap)); });
}

TEST_F(StyleFlexSettings, PaddingsAndGapsAreInTheUnitsOfTheirAxis) {
    // One horizontal unit is 2 points and one vertical unit 4. A left padding of 3 is stored as 3
    // * 2 = 6, a top padding of 3 as 3 * 4 = 12. Column gaps are horizontal and row gaps vertical,
    // so 5 becomes 10 and 20.
    engine.context.horizontalUnit = 2;
    engine.context.verticalUnit = 4;
    EXPECT_THAT(Set(Settings(), p_FlexLeftPadding, 3), Succeeds());
    EXPECT_THAT(Set(Settings(), p_FlexTopPadding, 3), Succeeds());
    EXPECT_THAT(Set(Settings(), p_FlexColumnGap, 5), Succeeds());
    EXPECT_THAT(Set(Settings(), p_FlexRowGap, 5), Succeeds());
    EXPECT_DOUBLE_EQ(Container().paddingLeft, 6);
    EXPECT_DOUBLE_EQ(Container().paddingTop, 12);
    EXPECT_DOUBLE_EQ(Container().columnGap, 10);
    EXPECT_DOUBLE_EQ(Container().rowGap, 20);
    EXPECT_THAT(Get(Settings(), p_FlexRightPadding), Gives(6.0));  // 12 points, the default
    // Reading divides by the unit: the same default of 12 points gives 12 / 2 = 6 on the right and
    // 12 / 4 = 3 at the bottom.
    EXPECT_THAT(Get(Settings(), p_FlexBottomPadding), Gives(3.0));
}

TEST_F(StyleFlexSettings, AnAccessOutsideARequestOfTheSettingsFindsNoStyle) {
    const ScriptValue settings = Settings();
    // A complete request through the engine succeeds first, so the failure below shows that it
    // left no style behind in the settings object.
    EXPECT_THAT(Get(settings, p_FlexWrap), Succeeds());
    const auto provider =
        CreateObject<IScriptProvider>(ScriptTables::BossOfProvider(kObjectStylesFlexLayoutScriptProviderImpl));
    const auto request = ScriptRequestData::Create({.kind = RequestKind::kPropertyGet, .context = engine.context});
    // Without PreAccessProperty the provider cannot tell which style the settings belong to, so it
    // fails and adds no result.
    EXPECT_EQ(provider->AccessProperty(p_FlexWrap, *request, settings.QueryObject()), kFailure);
    EXPECT_TRUE(request->GetResults().empty());

    // Once a request of the settings is over, its style is not kept for the next one.
    const InterfacePtr<IScript> object = settings.QueryObject();
    const auto earlier = ScriptRequestData::Create({.kind = RequestKind::kPropertyGet, .context = engine.context});
    // PreAccessProperty finds the style, AccessProperty uses it and PostAccessProperty lets it go.
    // The calls must come in this order and with the same request.
    ASSERT_EQ(provider->PreAccessProperty(p_FlexWrap, *earlier, object), kSuccess);
    EXPECT_EQ(provider->AccessProperty(p_FlexWrap, *earlier, object), kSuccess);
    EXPECT_EQ(provider->PostAccessProperty(p_FlexWrap, *earlier, object), kSuccess);
    const auto later = ScriptRequestData::Create({.kind = RequestKind::kPropertyGet, .context = engine.context});
    // The object is the same but the request is new and had no PreAccessProperty, so the access
    // fails again.
    EXPECT_EQ(provider->AccessProperty(p_FlexWrap, *later, object), kFailure);
    EXPECT_TRUE(later->GetResults().empty());
}

}  // namespace
