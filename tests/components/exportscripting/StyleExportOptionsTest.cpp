/*
 * Checks how a script's put on the export options of an object style travels. For most options the
 * put must not touch the style: it copies the style's options, changes the copy and hands it to
 * the style utilities as an edit. The boss table here adds a double of those utilities, which
 * keeps a copy of each edit and makes none, and a style class with the real options
 * implementations. A test can thus compare the unchanged style with the edit that was asked for.
 * The kept edits and the result to answer are static, so the fixture resets them for each test.
 */
#include "FieldCases.h"
#include "host/scripting/CScript.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "scripting/ScriptCode.h"
#include "support/ObjectStyleDoubles.h"
#include "support/ScriptFixture.h"

namespace {

/// What a style edit was given: a copy of the options that the style is to take.
struct Edit {
    // Lets a test check that the edit was asked for the style whose options were put, and not just
    // that some edit came.
    UIDRef style;
    InterfacePtr<IObjectExportOptions> options;
};

/// Keeps the edits that it is asked for, and makes none.
struct TestStyleUtils final : ObjectStylesScriptUtilsDouble {
    using ObjectStylesScriptUtilsDouble::ObjectStylesScriptUtilsDouble;

    // The edit is kept before the result is answered, so an edit that is told to fail is recorded
    // as well.
    ErrorCode EditStyleExportOptions(IScriptRequestData*, IScript* style, IObjectExportOptions* options) override {
        auto copy = CreateObject<IObjectExportOptions>(kObjectExportOptionsTempBoss);
        // The options are copied into a temporary object because the tests look at them after the
        // call, when the caller may have changed or released its own.
        copy->CopyFrom(options);
        edits.push_back({GetUIDRef(style), std::move(copy)});
        return result;
    }

    // Static because the object is made through the boss table, which leaves a test no instance to
    // ask or to set up.
    static inline std::vector<Edit> edits;
    static inline ErrorCode result = kSuccess;
};

/// The script object of a style.
struct TestStyleScript final : CScript {
    explicit TestStyleScript(IVoUnknown* boss) : CScript(boss) { SetObjectType(c_ObjectStyle); }
};

// Registers the two classes under the names by which the table below refers to them.
DEFINE_HOST_IMPLEMENTATION(TestStyleUtils);
DEFINE_HOST_IMPLEMENTATION(TestStyleScript);

// The style class gets the real implementations of the options, so copying and reading run as they
// do for an item; the script object and the utilities are the doubles.
const BossTable kBosses{
    AddTo(kUtilsBoss, {{IID_IOBJECTSTYLESSCRIPTUTILS, "TestStyleUtils"_impl}}),
    Boss("TestStyle"_class,
         {
             {IID_ISCRIPT, "TestStyleScript"_impl},
             {IID_IOBJECTEXPORTOPTIONS, kObjectExportOptionsImpl},
             {IID_IOBJECTEXPORTOPTIONS_2, kObjectExportOptions2Impl},
             {IID_IOBJECTEXPORTOPTIONS_3, kObjectExportOptions3Impl},
         }),
};

class StyleExportOptions : public ScriptFixture {
protected:
    // The alt text source is set to XMP title as a mark. Found again in an edit, it shows that the
    // copy began from this style's options and not from defaults.
    StyleExportOptions() {
        TestStyleUtils::edits.clear();
        TestStyleUtils::result = kSuccess;
        InOneStep([&] { Record()->SetAltTextSource(TextSource::kXMPTitle); });
    }

    // The edits own objects and the vector is static, so without this they would live on after the
    // fixture.
    ~StyleExportOptions() override { TestStyleUtils::edits.clear(); }

    InterfacePtr<IObjectExportOptions> Record() const { return Query<IObjectExportOptions>(style); }

    // Gives custom conversion, original image and content conversion in that order; an index
    // without an edit throws.
    std::vector<bool> ConversionsOfEdit(std::size_t index) const {
        const auto& edited = *TestStyleUtils::edits.at(index).options;
        return {edited.GetCustomConv(), edited.GetUseOriginalImage(), edited.GetCustomContentConv()};
    }

    // Has to come before options, whose initialiser reads the style.
    const UIDRef style{database, database->NewUID("TestStyle"_class)};
    const ScriptValue options = [this] { return ScriptValue(Get(style, p_ObjectExportOptions)); }();
};

/// Changed by the command, as an item is, without an edit of the style.
constexpr ScriptID kOutsideEdits[] = {p_EpubARIARole, p_EpubARIALabel, p_EpubARIALabelSourceType};

TEST_F(StyleExportOptions, AChangeIsAnEditOfAFullCopy) {
    // Each case starts with no kept edits, and the style keeps its mark throughout, since the
    // edits are not carried out.
    for (const auto& [property, value, holds] : kFieldCases) {
        SCOPED_TRACE(CodeOf(property));
        TestStyleUtils::edits.clear();
        if (std::ranges::count(kOutsideEdits, property)) {
            // These three take the other path: the put changes the style in an undoable step, and
            // the utilities are not asked.
            ExpectUndoable([&] { EXPECT_THAT(Set(options, property, value), Succeeds()); });
            EXPECT_TRUE(holds(*Record()));
            EXPECT_TRUE(TestStyleUtils::edits.empty());
            continue;
        }
        ExpectNoChange([&] { EXPECT_THAT(Set(options, property, value), Succeeds()); });
        // The test must stop here if no edit came, as front on an empty vector is undefined.
        ASSERT_EQ(TestStyleUtils::edits.size(), 1u);
        const Edit& edit = TestStyleUtils::edits.front();
        EXPECT_EQ(edit.style, style);
        EXPECT_TRUE(holds(*edit.options));
        // The copy has the new value while the style still has the old one, so the put did not
        // write to the style on its way.
        EXPECT_FALSE(holds(*Record()));
        // The rest of the copy is the style's.
        EXPECT_EQ(edit.options->GetAltTextSource() == TextSource::kXMPTitle, property != p_AltTextSourceType);
    }
}

TEST_F(StyleExportOptions, TheEditsResultIsThePuts) {
    // An error from the utilities must reach the script as it is, not as a general failure or a
    // success.
    TestStyleUtils::result = kScriptMissingObjectError;
    EXPECT_THAT(Set(options, p_ApplyTagType, en_CodeTgAf), FailsWith(kScriptMissingObjectError));
    // The tag still reads as before: a put leaves the change to the edit and does not store the
    // value itself.
    EXPECT_THAT(Get(options, p_ApplyTagType), Gives(en_CodeTgSe));
}

TEST_F(StyleExportOptions, PreservedAppearanceWritesAllThreeConversions) {
    InOneStep([&] { Record()->SetUseOriginalImage(true); });
    EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, en_CodePrRt), Succeeds());
    // The first edit was not carried out, so this put starts again from a style with the original
    // image on, and its copy must turn that off.
    EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, en_CodePrDe), Succeeds());
    ASSERT_EQ(TestStyleUtils::edits.size(), 2u);
    EXPECT_EQ(ConversionsOfEdit(0), (std::vector{false, false, true}));
    EXPECT_EQ(ConversionsOfEdit(1), (std::vector{false, false, false}));
}

TEST_F(StyleExportOptions, SomeOptionsChangeTheStyleAsAnItem) {
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_EpubARIARole, "doc-tip"), Succeeds()); });
    EXPECT_EQ(Record()->GetEpubARIARole(), VoString::FromUTF8("doc-tip"));
    // The alignment was an edit for neither of its two fields: it changes the custom layout of the
    // style directly, as it does for an item.
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_CustomImageAlignment, true), Succeeds()); });
    EXPECT_TRUE(Record()->GetCustomLayout());
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_EpubType, "chapter  toc"), Succeeds()); });
    // The text is tidied before it is stored: the two spaces between the words become one.
    EXPECT_EQ(Record()->GetEpubType().ToUTF8(), "chapter toc");
    EXPECT_THAT(Get(options, p_SpaceUnit), Gives(en_Pixels));
    EXPECT_TRUE(TestStyleUtils::edits.empty());
}

TEST_F(StyleExportOptions, ACheckedCustomSizeIsEditedIn) {
    ExpectNoChange([&] { EXPECT_THAT(Set(options, p_CustomSize, "12.5 px"), Succeeds()); });
    ASSERT_EQ(TestStyleUtils::edits.size(), 1u);
    // The checked form goes into the edit, "12.5 px" losing its space.
    EXPECT_EQ(TestStyleUtils::edits.front().options->GetEditBoxCustomSize().ToUTF8(), "12.5px");
    ExpectRefused(kInvalidSizeUnitError, {}, [&] { return Set(options, p_CustomSize, "12"); });
    // A size without a unit is refused before an edit is asked for, so the count stays at the one
    // from the valid size.
    EXPECT_EQ(TestStyleUtils::edits.size(), 1u);
}

}  // namespace
