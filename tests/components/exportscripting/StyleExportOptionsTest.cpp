#include "host/scripting/CScript.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/ScriptFixture.h"

namespace {

/// What a style edit was given.
struct Edit {
    UIDRef style;
    TextSource altTextSource;
    ImagePageBreak pageBreak;
    std::vector<bool> conversions;  ///< Custom, original image, custom content.
};

/// Keeps the edits that it is asked for, and makes none.
struct TestStyleUtils final : CVoUnknown<IObjectStylesScriptUtils> {
    using CVoUnknown::CVoUnknown;

    const AttributeBossList* HasCategoryAttribute(const UIDRef&, ClassID, VoIID, const IObjectAttributeList*,
                                                  const IObjStylesAttrHandler*) const override {
        return nullptr;
    }

    ErrorCode EditStyleExportOptions(IScriptRequestData*, IScript* style, IObjectExportOptions* options) override {
        edits.push_back({GetUIDRef(style),
                         options->GetAltTextSource(),
                         options->GetImagePageBreak(),
                         {options->GetCustomConv(), options->GetUseOriginalImage(), options->GetCustomContentConv()}});
        return result;
    }

    static inline std::vector<Edit> edits;
    static inline ErrorCode result = kSuccess;
};

/// The script object of a style.
struct TestStyleScript final : CScript {
    explicit TestStyleScript(IVoUnknown* boss) : CScript(boss) { SetObjectType(c_ObjectStyle); }
};

DEFINE_HOST_IMPLEMENTATION(TestStyleUtils);
DEFINE_HOST_IMPLEMENTATION(TestStyleScript);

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
    StyleExportOptions() {
        TestStyleUtils::edits.clear();
        TestStyleUtils::result = kSuccess;
        InOneStep([&] { Record()->SetAltTextSource(TextSource::kXMPTitle); });
    }

    InterfacePtr<IObjectExportOptions> Record() const { return Query<IObjectExportOptions>(style); }

    const UIDRef style{database, database->NewUID("TestStyle"_class)};
    const ScriptValue options = [this] { return ScriptValue(Get(style, p_ObjectExportOptions)); }();
};

TEST_F(StyleExportOptions, AChangeIsAnEditOfAFullCopy) {
    EXPECT_THAT(Get(options, p_ImagePageBreak), Gives(en_PageBreakBefore));
    ExpectNoChange([&] { EXPECT_THAT(Set(options, p_ImagePageBreak, en_PageBreakAfter), Succeeds()); });
    ASSERT_EQ(TestStyleUtils::edits.size(), 1u);
    const Edit& edit = TestStyleUtils::edits.front();
    EXPECT_EQ(edit.style, style);
    EXPECT_EQ(edit.pageBreak, ImagePageBreak::kAfter);
    EXPECT_EQ(edit.altTextSource, TextSource::kXMPTitle);

    // The edit's result is the put's.
    TestStyleUtils::result = kScriptMissingObjectError;
    EXPECT_THAT(Set(options, p_ApplyTagType, en_CodeTgAf), FailsWith(kScriptMissingObjectError));
}

TEST_F(StyleExportOptions, PreservedAppearanceWritesAllThreeConversions) {
    InOneStep([&] { Record()->SetUseOriginalImage(true); });
    EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, en_CodePrRt), Succeeds());
    EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, en_CodePrDe), Succeeds());
    ASSERT_EQ(TestStyleUtils::edits.size(), 2u);
    EXPECT_EQ(TestStyleUtils::edits[0].conversions, (std::vector{false, false, true}));
    EXPECT_EQ(TestStyleUtils::edits[1].conversions, (std::vector{false, false, false}));
}

TEST_F(StyleExportOptions, SomeOptionsChangeTheStyleAsAnItem) {
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_EpubARIARole, "doc-tip"), Succeeds()); });
    EXPECT_EQ(Record()->GetEpubARIARole(), VoString::FromUTF8("doc-tip"));
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_CustomImageAlignment, true), Succeeds()); });
    EXPECT_TRUE(Record()->GetCustomLayout());
    EXPECT_THAT(Get(options, p_SpaceUnit), Gives(en_Pixels));
    EXPECT_TRUE(TestStyleUtils::edits.empty());
}

}  // namespace
