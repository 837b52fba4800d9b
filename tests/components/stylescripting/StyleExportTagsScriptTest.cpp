/*
 * Reads and writes the export tags of an object style through scripting and compares them with
 * IStyleExportTags on the same style. A style has settings of its own, such as the ARIA role, and
 * a set of entries by key, which scripts see as map objects. Tests usually store entries through
 * the interface, act through a map and then read the interface again. Maps are looked up afresh by
 * key, since deleting and storing changes the list.
 */
#include "StyleScriptFixture.h"
#include "host/styles/IStyleExportTags.h"
#include "scripting/ScriptCode.h"

namespace {

const VoString kEPUB = VoString::FromUTF8("EPUB");
const VoString kHTML = VoString::FromUTF8("HTML");

StyleExportTag Entry(const char* tag, const char* cssClass, const char* attributes) {
    return {VoString::FromUTF8(tag), VoString::FromUTF8(cssClass), VoString::FromUTF8(attributes)};
}

class StyleExportTags : public StyleScriptFixture {
protected:
    StyleExportTags() : style(NewStyle("Tagged")) {}

    InterfacePtr<IStyleExportTags> Tags() const { return Query<IStyleExportTags>(Ref(style)); }

    void Store(const VoString& key, const StyleExportTag& entry) const {
        // Direct changes through the interface are wrapped in a single step, so a later undo check
        // starts from a finished edit.
        InOneStep([&] { Tags()->SetTag(key, entry); });
    }

    // Finds the map by comparing its export type with the key. If none matches, the test is marked
    // as failed but goes on with an empty value, so the calls that follow may fail as well.
    ScriptValue Map(const VoString& key) const {
        for (const auto& map : Maps()) {
            if (ScriptValue(Get(map, p_ExportType)) == ScriptValue(ScriptData::String(key))) return map;
        }
        ADD_FAILURE() << "no map of " << key;
        return {};
    }

    ScriptList Maps() const {
        // An answer that holds no object list counts as no maps, so callers can take the size
        // without a check.
        return ScriptValue(All(Script(style), c_ObjectStyleExportTagMap)).GetObjectList().value_or(ScriptList());
    }

    UID style;
};

TEST_F(StyleExportTags, TheStylesSettingsAreReadAndSetOnTheStyle) {
    EXPECT_THAT(Get(Script(style), p_CodeExem), Gives(true));
    ExpectUndoable([&] { EXPECT_THAT(Set(Script(style), p_CodeExem, false), Succeeds()); });
    EXPECT_FALSE(Tags()->GetEmitCss());

    // These pairs are written and read back through scripting first. The checks after the loop
    // then show which field of the interface holds each value; the custom label source, for
    // example, is stored as the number 1.
    for (const auto& [id, value] :
         std::vector<std::pair<ScriptID, ScriptValue>>{{p_CodeExrj, true},
                                                       {p_EpubARIARole, "banner"},
                                                       {p_EpubARIALabel, "Top"},
                                                       {p_EpubARIALabelSourceType, en_ARIALabelCustom}}) {
        SCOPED_TRACE(CodeOf(id));
        EXPECT_THAT(Set(Script(style), id, value), Succeeds());
        EXPECT_THAT(Get(Script(style), id), Gives(value));
    }
    EXPECT_TRUE(Tags()->GetThirdFlag());
    EXPECT_EQ(Tags()->GetFirstText(), VoString::FromUTF8("banner"));
    EXPECT_EQ(Tags()->GetSecondText(), VoString::FromUTF8("Top"));
    EXPECT_EQ(Tags()->GetNumber(), 1);
}

TEST_F(StyleExportTags, AStoredValueAsItIsChangesNothing) {
    // The flag is true on a new style, so setting it to true must not leave an edit behind.
    ExpectNoChange([&] { EXPECT_THAT(Set(Script(style), p_CodeExem, true), Succeeds()); });
}

TEST_F(StyleExportTags, ALabelSourceBeyondTheKnownReadsAsAutomatic) {
    // The number is set through the interface, as 7 has no script code. Reading falls back to
    // automatic instead of failing.
    InOneStep([&] { Tags()->SetNumber(7); });
    EXPECT_THAT(Get(Script(style), p_EpubARIALabelSourceType), Gives(en_ARIALabelAutomatic));
}

TEST_F(StyleExportTags, AValueOfAnotherKindFailsAndChangesNothing) {
    // Each value has the wrong kind for its property: text for a flag, a number for text, and a
    // code that is not a label source.
    for (const auto& [id, value] : std::vector<std::pair<ScriptID, ScriptValue>>{
             {p_CodeExem, "yes"}, {p_EpubARIARole, 3}, {p_EpubARIALabelSourceType, en_None}}) {
        SCOPED_TRACE(CodeOf(id));
        ExpectNoChange([&] { EXPECT_THAT(Set(Script(style), id, value), FailsWith(kFailure)); });
    }
}

TEST_F(StyleExportTags, TheMapsAreTheKeysOfTheStyle) {
    Store(kEPUB, Entry("p", "note", "lang=en"));
    Store(kHTML, Entry("div", "", ""));
    // Reading a setting between storing and listing must not add a map, so the count below stays
    // at two.
    EXPECT_THAT(Get(Script(style), p_CodeExem), Succeeds());
    const ScriptList maps = Maps();
    ASSERT_EQ(maps.size(), 2u);
    const ScriptValue epub(maps.front());
    EXPECT_THAT(Get(epub, p_ExportType), Gives("EPUB"));
    EXPECT_THAT(Get(epub, p_ExportTag), Gives("p"));
    EXPECT_THAT(Get(epub, p_ExportClass), Gives("note"));
    EXPECT_THAT(Get(epub, p_ExportTagAttributes), Gives("lang=en"));
    EXPECT_THAT(Get(epub, p_Parent), Gives(Script(style)));
}

TEST_F(StyleExportTags, CreatingAMapSetsTheEntryOfItsKey) {
    const ScriptValue map = Create(Script(style), c_ObjectStyleExportTagMap,
                                   {{p_ExportType, "HTML"},
                                    {p_ExportTag, "section"},
                                    {p_ExportClass, "wide  dark"},
                                    {p_ExportTagAttributes, "id=x"}});
    // The two spaces between the class words are kept as given; the class text is not normalised.
    EXPECT_EQ(Tags()->GetTag(kHTML), Entry("section", "wide  dark", "id=x"));
    EXPECT_THAT(Get(map, p_ExportTag), Gives("section"));
    // A tag without a class is not enough to create a map, and the error names the parameter that
    // is missing.
    EXPECT_THAT(Create(Script(style), c_ObjectStyleExportTagMap, {{p_ExportType, "HTML"}, {p_ExportTag, "p"}}),
                FailsWith(kScriptMissingParameterError, p_ExportClass));
}

TEST_F(StyleExportTags, ATagOrAClassWordThatIsNoNameIsRefused) {
    Store(kEPUB, Entry("p", "", ""));
    const ScriptValue map = Map(kEPUB);
    // The refused values are a tag that starts with a digit, a class text that starts with a
    // space, a second word that starts with a digit, and a word with a character that no name may
    // hold.
    for (const auto& [id, value] : std::vector<std::pair<ScriptID, ScriptValue>>{
             {p_ExportTag, "1p"}, {p_ExportClass, " lead"}, {p_ExportClass, "good 9bad"}, {p_ExportClass, "a<b"}}) {
        SCOPED_TRACE(value);
        ExpectNoChange([&] { EXPECT_THAT(Set(map, id, value), FailsWith(kExportTagRefusedError)); });
    }
    // Several spaces between words, a hyphen inside a word and a leading underscore are accepted.
    // An empty tag is accepted too, so a tag can be cleared.
    EXPECT_THAT(Set(map, p_ExportClass, "one  two-2 _three"), Succeeds());
    EXPECT_THAT(Set(map, p_ExportTag, ""), Succeeds());
    EXPECT_EQ(Tags()->GetTag(kEPUB), Entry("", "one  two-2 _three", ""));
}

TEST_F(StyleExportTags, DeletingAMapRemovesItsKeyAndKeepsTheSettings) {
    Store(kHTML, Entry("div", "box", "id=y"));
    InOneStep([&] {
        Tags()->SetEmitCss(false);
        Tags()->SetFirstText(VoString::FromUTF8("note"));
    });
    // Both counts are taken after the settings were changed and are compared relatively, so keys
    // that the style holds for other reasons do not matter.
    const int32_t keys = Tags()->CountKeys();
    const std::size_t maps = Maps().size();
    // Undo brings the key back with its entry.
    ExpectUndoable([&] { EXPECT_THAT(Call(Map(kHTML), m_Delete), Succeeds()); });
    EXPECT_EQ(Tags()->CountKeys(), keys - 1);
    EXPECT_EQ(Maps().size(), maps - 1);
    for (int32_t n = 0; n < Tags()->CountKeys(); ++n) EXPECT_NE(Tags()->GetKey(n), kHTML);
    EXPECT_FALSE(Tags()->GetEmitCss());
    EXPECT_EQ(Tags()->GetFirstText(), VoString::FromUTF8("note"));
    // Emptied by a setter, an entry keeps its key.
    Store(kHTML, Entry("div", "box", "id=y"));
    EXPECT_THAT(Set(Map(kHTML), p_ExportTag, ""), Succeeds());
    EXPECT_THAT(Set(Map(kHTML), p_ExportClass, ""), Succeeds());
    EXPECT_THAT(Set(Map(kHTML), p_ExportTagAttributes, ""), Succeeds());
    // Deleting took the count to keys - 1 and storing brought it back to keys. Clearing the three
    // texts leaves it there, so only a deletion removes a key.
    EXPECT_EQ(Tags()->CountKeys(), keys);
    EXPECT_EQ(Tags()->GetTag(kHTML), StyleExportTag{});
}

TEST_F(StyleExportTags, ASettingThroughAnyMapRewritesTheEPUBEntryOnly) {
    Store(kEPUB, Entry("p", "lead", "a=1"));
    Store(kHTML, Entry("div", "box", ""));
    // The role belongs to the style, not to the map it is set through. It reads back through the
    // map and from the interface, and both entries still equal what was stored.
    EXPECT_THAT(Set(Map(kHTML), p_EpubARIARole, "note"), Succeeds());
    EXPECT_THAT(Get(Map(kHTML), p_EpubARIARole), Gives("note"));
    EXPECT_EQ(Tags()->GetFirstText(), VoString::FromUTF8("note"));
    EXPECT_EQ(Tags()->GetTag(kEPUB), Entry("p", "lead", "a=1"));
    EXPECT_EQ(Tags()->GetTag(kHTML), Entry("div", "box", ""));
}

TEST_F(StyleExportTags, ByNameAKeyAnswersItsTag) {
    Store(kHTML, Entry("aside", "", ""));
    // Looking up a map by name answers the text of its tag, not the map object.
    const ScriptAnswer answer =
        engine.GetByName(Script(style).QueryObject(), c_ObjectStyleExportTagMap, ScriptData::String(kHTML));
    EXPECT_THAT(answer, Gives("aside"));
}

TEST_F(StyleExportTags, TheKeyOfAMapCannotChange) {
    Store(kHTML, Entry("div", "", ""));
    // With isFVX set, writing the key is accepted silently and has no effect. Without it the call
    // also reports success, but raises the assertion expected at the end.
    engine.context.isFVX = true;
    ExpectNoChange([&] { EXPECT_THAT(Set(Map(kHTML), p_ExportType, "EPUB"), Succeeds()); });
    engine.context.isFVX = false;
    EXPECT_THAT(Set(Map(kHTML), p_ExportType, "EPUB"), Succeeds());
    ExpectAssertion("IsFVX");
}

}  // namespace
