/*
 * Calls the utilities behind style scripting directly, without running a script, on styles made in
 * the test document. An editing test makes a style, fills a scratch settings object or an
 * attribute list, passes it on with a new request and the style's script object, and reads the
 * result back from the style. ExpectUndoable wraps most edits and yields the name of the undo
 * step, while a change made directly to a style has to run inside InOneStep. Two things outlive a
 * single test and are put back: the static style mode flag and the locale.
 */
#include "StyleScriptFixture.h"
#include "host/attributes/AttributeIDs.h"
#include "host/attributes/ISwatchList.h"
#include "host/commands/ICommand.h"
#include "host/document/IDocument.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleModeUtils.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/ITextFrameOptionsData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

/// The host's style mode, which a test may turn on.
struct TestStyleMode final : CVoUnknown<IStyleModeUtils> {
    using CVoUnknown::CVoUnknown;
    bool IsModeOn() const override { return isOn; }
    // Static because the host creates the instances and the tests hold no pointer to one; setting
    // the flag here reaches whichever instance the utilities ask.
    static inline bool isOn = false;
};

DEFINE_HOST_IMPLEMENTATION(TestStyleMode);

// The name in the literal has to match the class registered on the line above.
const BossTable kBosses{AddTo(kUtilsBoss, {{IID_ISTYLEMODEUTILS, "TestStyleMode"_impl}})};

class StyleScriptUtils : public StyleScriptFixture {
protected:
    // The fixture object is new for each test but the static flag is not, so it is cleared at both
    // ends. The destructor runs even when an ASSERT leaves a test early, so a mode turned on there
    // does not reach the next one.
    StyleScriptUtils() { TestStyleMode::isOn = false; }
    ~StyleScriptUtils() override { TestStyleMode::isOn = false; }

    static Utils<IObjectStylesScriptUtils> Tools() { return {}; }
    // The list starts with a category that no test expects, so a call that appended to it, or left
    // it alone for an unknown property, would fail the comparison.
    std::vector<CategoryID> Categories(ScriptID property) const {
        std::vector<CategoryID> categories{CategoryID{1}};
        Tools()->GetCategoriesOfScriptProperty(property, categories);
        return categories;
    }
    // Edit names the same interface ID, so what it writes is what this list shows.
    InterfacePtr<IObjectAttributeList> Graphics(UID style) const {
        return Query<IObjectAttributeList>(Ref(style), IID_IGFXOBJECTATTRIBUTELIST);
    }
    // The absence of a colour is stored as a swatch with a UID of its own, not as kInvalidUID or a
    // missing attribute.
    UID None() const { return QueryPreferences<ISwatchList>(database)->GetNoneSwatchUID(); }
    UID Black() const { return QueryPreferences<ISwatchList>(database)->GetBlackSwatchUID(); }

    /// A style that enables the stroke and holds these attributes.
    UID StrokedStyle(const std::string& name, const AttributeBossList& attributes) const {
        const UID style = NewStyle(name);
        InOneStep([&] {
            Graphics(style)->ApplyAttributes(attributes);
            Query<IObjStylesAttrCategoriesList>(Ref(style))->AddCategory(kObjStylesObscCategory);
        });
        return style;
    }
    // Takes a pointer so that a test can pass null for "no attributes". The error code is handed
    // back unchecked, so each caller has to compare it.
    ErrorCode Edit(UID style, const AttributeBossList* attributes) const {
        const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
        return Tools()->EditStyleGraphicAttributes(request, Query<IScript>(Ref(style)), attributes,
                                                   IID_IGFXOBJECTATTRIBUTELIST);
    }
    // Empty when the style's list lacks the attribute. Callers turn that into -1 for a weight,
    // which no case expects, so a missing weight cannot pass for a weight of 0.
    template <class T>
    std::optional<T> Held(UID style, ClassID attribute) const {
        return Graphics(style)->GetAttributeBossList().Get<T>(attribute);
    }
};

// Vectors compare element by element, so the order of the categories is tested as well as their
// presence.
TEST_F(StyleScriptUtils, EachEnableFlagStandsForItsCategoriesInOrder) {
    const std::vector<CategoryID> wrap{CategoryID{0x37C8}, CategoryID{0x37C9}, CategoryID{0x1B942}};
    EXPECT_EQ(Categories(p_EnableTextWrapCategory), wrap);
    std::vector<CategoryID> sizeAndPosition;
    // The upper bound is included: 0x6EA1 to 0x6EA7 gives seven categories.
    for (uint32_t id = 0x6EA1; id <= 0x6EA7; ++id) sizeAndPosition.push_back(CategoryID{id});
    EXPECT_EQ(Categories(p_EnableSizeAndPositionCategory), sizeAndPosition);
    EXPECT_EQ(Categories(p_EnableCornerCategory), (std::vector<CategoryID>{CategoryID{0x1B935}, CategoryID{0x1B936}}));
    EXPECT_EQ(Categories(p_CodeObCc), Categories(p_EnableCornerCategory));
    EXPECT_EQ(Categories(p_EnableFlexLayoutCategory), std::vector<CategoryID>{CategoryID{0x1B987}});
    // A property that is no enable flag has to empty the list, including the category it was
    // started with.
    EXPECT_TRUE(Categories(p_Name).empty());
}

// The same effect property can be set on several settings objects, so the property alone does not
// pick a category; the settings class is passed along with it.
TEST_F(StyleScriptUtils, AnEffectOnASettingsObjectStandsForOneCategory) {
    const UID style = NewStyle("Effects");
    const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
    // Makes the script object for one settings class of a style. The parent is the link back to
    // the style and may be null.
    const auto settings = [&](ScriptID settingsClass, IScript* parent) {
        return Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(kPreferencesScriptObjectBoss, settingsClass,
                                                                     parent);
    };
    const auto style_ = Query<IScript>(Ref(style));
    const auto categoriesOf = [&](ScriptID effect, ScriptID settingsClass, IScript* object) {
        std::vector<CategoryID> categories{CategoryID{1}};
        Tools()->GetCategoriesOfScriptPropertyEx(effect, settingsClass, object, *request, categories);
        return categories;
    };
    const auto stroke = settings(c_ObjStyleXPStrokeSettingsCategory, style_);
    EXPECT_EQ(categoriesOf(p_EnableDropShadow, c_ObjStyleXPStrokeSettingsCategory, stroke),
              std::vector<CategoryID>{CategoryID{0x1B949}});
    // The object is still the one made for the stroke settings, although the class now names the
    // content settings; one category has to come back all the same.
    EXPECT_EQ(categoriesOf(p_EnableGradientFeather, c_ObjStyleXPContentSettingsCategory, stroke),
              std::vector<CategoryID>{CategoryID{0x1B96C}});
    // Four requests that have to empty the list: a class that is not a settings class, a property
    // that is not an effect, no object, and an object without a parent.
    EXPECT_TRUE(categoriesOf(p_EnableDropShadow, c_ObjectStyle, stroke).empty());
    EXPECT_TRUE(categoriesOf(p_EnableFillCategory, c_ObjStyleXPFillSettingsCategory, stroke).empty());
    EXPECT_TRUE(categoriesOf(p_EnableDropShadow, c_ObjStyleXPStrokeSettingsCategory, nullptr).empty());
    const auto orphan = settings(c_ObjStyleXPStrokeSettingsCategory, nullptr);
    EXPECT_TRUE(categoriesOf(p_EnableDropShadow, c_ObjStyleXPStrokeSettingsCategory, orphan).empty());
}

TEST_F(StyleScriptUtils, ACategoryStateCommandIsMadeOnlyForAChange) {
    const UID style = NewStyle("States");
    const auto info = Query<IObjectStyleInfo>(Ref(style));
    const auto ws = Query<IVoUnknown>(workspace);
    const std::vector<CategoryID> fill{kObjStylesObfcCategory};
    // With the category already present, asking for true below is no change, so no command may
    // come back.
    InOneStep([&] { Query<IObjStylesAttrCategoriesList>(Ref(style))->AddCategory(kObjStylesObfcCategory); });
    EXPECT_EQ(Tools()->ApplyScriptCategoryState(ws, info, fill, true), nullptr);

    const auto command = Tools()->ApplyScriptCategoryState(ws, info, fill, false);
    ASSERT_NE(command, nullptr);
    // Making the command changes nothing yet; the category goes only when the command is
    // processed. The last check of the test also relies on the change still standing after
    // ExpectUndoable returns.
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(Ref(style))->HasCategory(kObjStylesObfcCategory));
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess); }), "Edit Object Style");
    EXPECT_FALSE(Query<IObjStylesAttrCategoriesList>(Ref(style))->HasCategory(kObjStylesObfcCategory));
}

// Applying one half of a stroke can change the other half. A colour applied to weight 0 raises the
// weight to 1, but with the mode on the stroke ends with weight 0 and no colour. A weight of 3
// applied to no colour brings in black, but with the mode on it is dropped to 0 as well.
TEST_F(StyleScriptUtils, AStrokeKeepsBothItsColourAndItsWeightOrLosesBoth) {
    // The held members describe the style before the edit, the applied ones the single attribute
    // passed in, and the last two what the style must hold afterwards. Of appliedWeight and
    // appliedIsNone only the one that fits the applied attribute is read.
    struct Case {
        const char* what;
        bool isModeOn;
        VoReal heldWeight;
        bool heldIsNone;
        ClassID applied;
        VoReal appliedWeight;  ///< For a weight.
        bool appliedIsNone;    ///< For a colour.
        VoReal weight;
        bool isNone;
    };
    const Case cases[] = {
        {"no colour on a weight", false, 2, false, kStrokeSwatchAttrBoss, 0, true, 0, true},
        {"a colour on no weight", false, 0, true, kStrokeSwatchAttrBoss, 0, false, 1, false},
        {"a colour on no weight, mode on", true, 0, true, kStrokeSwatchAttrBoss, 0, false, 0, true},
        {"a weight on no colour", false, 0, true, kStrokeWeightAttrBoss, 3, false, 3, false},
        {"a weight on no colour, mode on", true, 0, true, kStrokeWeightAttrBoss, 3, false, 0, true},
        {"no weight on a colour", false, 2, false, kStrokeWeightAttrBoss, 0, false, 0, true},
        {"a weight on a colour", true, 2, false, kStrokeWeightAttrBoss, 4, false, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestStyleMode::isOn = c.isModeOn;
        // Each case gets a style of its own, so none starts from the result of the one before.
        const UID style = StrokedStyle(c.what, {MakeAttribute(kStrokeWeightAttrBoss, c.heldWeight),
                                                MakeAttribute(kStrokeSwatchAttrBoss, c.heldIsNone ? None() : Black())});
        const AttributeBossList applied{c.applied == kStrokeSwatchAttrBoss
                                            ? MakeAttribute(kStrokeSwatchAttrBoss, c.appliedIsNone ? None() : Black())
                                            : MakeAttribute(kStrokeWeightAttrBoss, c.appliedWeight)};
        // One attribute goes in, yet both halves may change; they have to share one undo step, or
        // an undo would leave half a stroke.
        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Edit(style, &applied), kSuccess); }), "Edit Object Style");
        EXPECT_NEAR(Held<VoReal>(style, kStrokeWeightAttrBoss).value_or(-1), c.weight, 1e-9);
        EXPECT_EQ(Held<UID>(style, kStrokeSwatchAttrBoss), c.isNone ? None() : Black());
        // A stroke that is lost also has its alignment set to 0. Cases that keep the stroke say
        // nothing about alignment.
        if (c.isNone) {
            EXPECT_EQ(Held<int32_t>(style, kStrokeAlignmentAttrBoss), 0);
        }
    }
}

TEST_F(StyleScriptUtils, AColourOnNoWeightTakesATenthOfAMillimetreInTheFrameGridFeatureSet) {
    const VoLocaleId before = WLocaleSetting::GetLocale();
    // Only the feature set changes; the product is kept. The locale is global, so it has to be put
    // back before the test ends.
    WLocaleSetting::SetLocale({before.product, FeatureSet::kFrameGrid});
    const UID style = StrokedStyle(
        "Grid stroke", {MakeAttribute(kStrokeWeightAttrBoss, 0.0), MakeAttribute(kStrokeSwatchAttrBoss, None())});
    const AttributeBossList applied{MakeAttribute(kStrokeSwatchAttrBoss, Black())};
    // EXPECT rather than ASSERT, so that a failed edit still reaches the line that restores the
    // locale.
    EXPECT_EQ(Edit(style, &applied), kSuccess);
    WLocaleSetting::SetLocale(before);
    // A tenth of a millimetre in points, at 25.4 mm and 72 points to the inch: about 0.2835, where
    // the same edit gives 1 in the table above.
    EXPECT_NEAR(Held<VoReal>(style, kStrokeWeightAttrBoss).value_or(-1), 0.1 * 72 / 25.4, 1e-12);
}

TEST_F(StyleScriptUtils, NoAttributesEditNothing) {
    const UID style = NewStyle("Untouched");
    ExpectNoChange([&] { EXPECT_EQ(Edit(style, nullptr), kSuccess); });
}

TEST_F(StyleScriptUtils, ExportOptionsAreEditedAsOneStep) {
    const UID style = NewStyle("Exported");
    auto options = CreateObject<IObjectExportOptions>(kObjectExportOptionsTempBoss);
    // Starts from the style's own options, so the alternative text source is the only difference
    // the edit brings.
    options->CopyFrom(Query<IObjectExportOptions>(Ref(style)));
    options->SetAltTextSource(TextSource::kXMPTitle);
    const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_EQ(Tools()->EditStyleExportOptions(request, Query<IScript>(Ref(style)), options), kSuccess);
              }),
              "Edit Object Style");
    EXPECT_EQ(Query<IObjectExportOptions>(Ref(style))->GetAltTextSource(), TextSource::kXMPTitle);
}

// The fill attribute stays in the style's list throughout; only the category is switched. The
// answer is a pointer to that very list, compared by address, or null when the attribute does not
// count.
TEST_F(StyleScriptUtils, AnAttributeCountsOnlyWhereItsCategoryIsEnabled) {
    const UID style = NewStyle("Filled");
    InOneStep([&] { Graphics(style)->ApplyAttribute(MakeAttribute(kFillSwatchAttrBoss, Black())); });
    const auto handler = QueryGraphicAttrHandler();
    const auto list = Graphics(style);
    const auto enabled = [&](bool on) {
        InOneStep([&] {
            const auto categories = Query<IObjStylesAttrCategoriesList>(Ref(style));
            on ? categories->AddCategory(kObjStylesObfcCategory) : categories->RemoveCategory(kObjStylesObfcCategory);
        });
        return Tools()->HasCategoryAttribute(Ref(style), kFillSwatchAttrBoss, IID_IGFXOBJECTATTRIBUTELIST, list,
                                             handler);
    };
    EXPECT_EQ(enabled(true), &list->GetAttributeBossList());
    EXPECT_EQ(enabled(false), nullptr);
    EXPECT_EQ(
        Tools()->HasCategoryAttribute(Ref(style), kFillSwatchAttrBoss, IID_IGFXOBJECTATTRIBUTELIST, list, nullptr),
        nullptr);
}

}  // namespace

namespace {

TEST_F(StyleScriptUtils, TheHostsOwnSettingsAreEditedAsOneStep) {
    const UID style = NewStyle("Wrapped");
    // One scratch object carries the wrap, anchoring and story settings, and the pointers below
    // are views of it. Filling them does not touch the style.
    const auto settings = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
    const auto wrap = Query<IStandOffData>(settings);
    const auto anchored = Query<IAnchoredObjectData>(settings);
    const auto story = Query<IStyleStoryOptions>(settings);
    ASSERT_TRUE(wrap && anchored && story);
    // The switches get opposite values, and the margins below four different ones, so that values
    // stored in each other's place would show.
    story->SetFirstSwitch(IStyleStoryOptions::kOn);
    story->SetSecondSwitch(IStyleStoryOptions::kOff);
    story->SetMarginSize(7);
    wrap->SetWrapMode(WrapMode::kBoundingBox);
    ContourOptions contour;
    contour.margins = {1, 2, 3, 4};
    wrap->SetContourOptions(contour);
    anchored->SetPosition(AnchoredPosition::kCustom);
    const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
    const auto script = Query<IScript>(Ref(style));
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Tools()->EditStyleTextWrap(request, script, wrap), kSuccess); }),
              "Edit Object Style");
    EXPECT_EQ(Query<IStandOffData>(Ref(style))->GetWrapMode(), WrapMode::kBoundingBox);
    EXPECT_EQ(Query<IStandOffData>(Ref(style))->GetContourOptions(), contour);
    EXPECT_EQ(Tools()->EditStyleAnchoredObjectSettings(request, script, anchored), kSuccess);
    EXPECT_EQ(Query<IAnchoredObjectData>(Ref(style))->GetPosition(), AnchoredPosition::kCustom);
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Tools()->EditStyleStoryOptions(request, script, story), kSuccess); }),
              "Edit Object Style");
    EXPECT_EQ(Query<IStyleStoryOptions>(Ref(style))->GetFirstSwitch(), IStyleStoryOptions::kOn);
    EXPECT_EQ(Query<IStyleStoryOptions>(Ref(style))->GetSecondSwitch(), IStyleStoryOptions::kOff);
    EXPECT_EQ(Query<IStyleStoryOptions>(Ref(style))->GetMarginSize(), 7);
    // The object holds a second wrap under another interface ID. It is set to a different mode, so
    // the checks after the edit can tell that this one arrived and the first kept its bounding
    // box.
    const auto secondWrap = Query<IStandOffData>(settings, IID_ITEXTWRAPSETTINGS);
    ASSERT_TRUE(secondWrap);
    secondWrap->SetWrapMode(WrapMode::kContour);
    // Unlike the edits above, this one takes the whole settings object instead of one interface of
    // it.
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Tools()->EditStyleInterface370F(request, script, settings), kSuccess); }),
              "Edit Object Style");
    EXPECT_EQ(Query<IStandOffData>(Ref(style), IID_ITEXTWRAPSETTINGS)->GetWrapMode(), WrapMode::kContour);
    EXPECT_EQ(Query<IStandOffData>(Ref(style))->GetWrapMode(), WrapMode::kBoundingBox);
    // A target filled from the style takes its wrap, as every edit of the style does.
    const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss, IID_IVOUNKNOWN);
    Utils<IObjectStylesUtils>()->FillTargetFromStyle(Ref(style), target, kInvalidUID);
    // The target is new, so these values can only have come from the style, where the edits above
    // put them.
    EXPECT_EQ(Query<IStandOffData>(target)->GetWrapMode(), WrapMode::kBoundingBox);
    EXPECT_EQ(Query<IStyleStoryOptions>(target)->GetFirstSwitch(), IStyleStoryOptions::kOn);
}

}  // namespace

namespace {

TEST_F(StyleScriptUtils, TextFrameOptionsAreEditedAsOneStep) {
    const UID style = NewStyle("Columns");
    // The category is enabled in a step of its own first, so the undo step checked below covers
    // the edit alone.
    InOneStep(
        [&] { Query<IObjStylesAttrCategoriesList>(Ref(style))->AddCategory(kTextFrameOptionsDataAttributeCategory); });
    const auto options = CreateObject<ITextFrameOptionsData>(kObjStylesTFOptionsHolderBoss);
    // Copying first keeps the style's other frame options as they were; only the column count
    // differs.
    options->CopyFrom(Query<ITextFrameOptionsData>(Ref(style)));
    options->UpdateNumberOfColumns(3);
    const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_EQ(Tools()->EditStyleTextFrameOptions(request, Query<IScript>(Ref(style)), options), kSuccess);
              }),
              "Edit Object Style");
    EXPECT_EQ(Query<ITextFrameOptionsData>(Ref(style))->GetNumberOfColumns(), 3);
}

}  // namespace
