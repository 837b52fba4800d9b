/*
 * Checks two things about a style's text-frame options: that its column rule stays on a valid
 * swatch when swatches are deleted, and that a frame is compared with its style one attribute
 * category at a time. Both tests make a bare style boss and write its options directly within a
 * step. The frame's link to its style sits on the frame, but the compared settings sit on its text
 * content. The second test first makes both sides equal, then edits one setting, compares and
 * undoes, so that each case starts from agreement.
 */
#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/StyleIDs.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/TextFrameOptionData.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/TextFixture.h"

namespace {

/// What keeps a style's text-frame options sound, and compares them with frames.
class StyleTextFrameUpkeep : public TextFixture {
protected:
    // Takes a UID of the style class directly instead of running a style command, so no group,
    // name or base is set here.
    UIDRef NewStyle() const {
        UIDRef style;
        InOneStep([&] { style = {database, database->NewUID(kObjectStyleBoss)}; });
        return style;
    }

    static InterfacePtr<ITextFrameOptionsData> Options(const UIDRef& style) {
        return Query<ITextFrameOptionsData>(style);
    }

    UID RuleColorOf(const UIDRef& style) const { return Options(style)->GetVerticalRuleStrokeColor(); }

    // Without a replacement the command gets an empty UIDRef, not this database paired with an
    // invalid UID, and has to choose the successor itself.
    ErrorCode DeleteSwatch(UID swatch, UID replacement = kInvalidUID) const {
        return NewCommand(kDeleteSwatchesCmdBoss, UIDList(database, swatch))
            .Set<ISwatchReplacementData>(SwatchReplacement{replacement ? UIDRef{database, replacement} : UIDRef{}})
            .Process();
    }

    // Text options are read and written on the content, so a test that edits the frame boss itself
    // would miss them.
    static UIDRef ContentOf(const UIDRef& frame) {
        return GetUIDRef(Utils<ITextLookupUtils>()->QueryTextContent(frame.FindBoss()));
    }
};

TEST_F(StyleTextFrameUpkeep, AStylesColumnRuleFollowsTheDeletionOfItsSwatch) {
    const Utils<ISwatchUtils> swatches;
    const UID red = swatches->CreateColorSwatch(database, {1, 0, 0});
    const UID blue = swatches->CreateColorSwatch(database, {0, 0, 1});
    const UIDRef style = NewStyle();
    InOneStep([&] { Options(style)->UpdateVerticalRuleStrokeColor(red); });

    // The deletion must be in force again once the undo check is over, since the next two lines
    // look for blue in the rule and for red gone.
    ExpectUndoable([&] { EXPECT_EQ(DeleteSwatch(red, blue), kSuccess); });
    EXPECT_EQ(RuleColorOf(style), blue);
    EXPECT_FALSE(database->IsValidUID(red));

    const UID green = swatches->CreateColorSwatch(database, {0, 1, 0});
    InOneStep([&] { Options(style)->UpdateVerticalRuleStrokeColor(green); });
    EXPECT_EQ(DeleteSwatch(green), kSuccess);
    // Which swatch takes over is left open: the rule must only have left green and name a UID that
    // still exists.
    EXPECT_NE(RuleColorOf(style), green);
    EXPECT_TRUE(database->IsValidUID(RuleColorOf(style))) << "a swatch of the same colour takes its place";
}

}  // namespace

namespace {

// The story options are left out on purpose; they serve below as a category that the style does
// not hold.
constexpr CategoryID kTextFrameCategories[]{
    kTextFrameOptionsDataAttributeCategory, kColumnRuleDataAttributeCategory, kBaselineFrameGridDataAttributeCategory,
    kTextFrameAutoSizeDataAttributeCategory, kTextFrameFootnoteOptionsDataAttributeCategory};

TEST_F(StyleTextFrameUpkeep, AFrameHasItsStylesSettingsUntilItChangesOneOfTheCategory) {
    const UIDRef style = NewStyle();
    const UIDRef frame = TextFrame({0, 0, 100, 50});
    const UIDRef content = ContentOf(frame);
    InOneStep([&] {
        // Only the link is stored and the style is not applied, so the matching values are written
        // to the content by hand in the next step.
        Query<IUIDData>(frame, IID_IOBJECTSTYLEUIDDATA)->Set(style);
        for (const CategoryID category : kTextFrameCategories) {
            Query<IObjStylesAttrCategoriesList>(style)->AddCategory(category);
        }
        Options(style)->UpdateInsets({1, 2, 3, 4});
        Options(style)->UpdateVerticalRuleTint(60);
    });
    // Reads the whole struct, changes it and writes it back, so that options the edit does not
    // name keep their values. Callers wrap it in a step.
    const auto editGeneral = [&](const std::function<void(TextFrameGeneralOptions&)>& edit) {
        const auto prefs = Query<ITextFramePrefs>(content);
        TextFrameGeneralOptions options = prefs->GetGeneralOptions();
        edit(options);
        prefs->SetGeneralOptions(options);
    };
    InOneStep([&] {
        editGeneral([](auto& options) { options.insets = {1, 2, 3, 4}; });
        const auto rule = Query<IVerticalColumnRuleData>(content);
        VerticalColumnRule changed = rule->GetVerticalColumnRule();
        changed.tint = 60 + 1e-9;    // Reals within the tolerance are the same.
        changed.insetChain = false;  // The chain is no setting of its own.
        rule->SetVerticalColumnRule(changed);
    });
    const Utils<IObjectStylesUtils> utils;
    for (const CategoryID category : kTextFrameCategories) {
        // Despite the name, true here means that the frame agrees with its style in this category;
        // an edit turns it to false.
        EXPECT_TRUE(utils->IsItemTextAttrOverridden(frame, category)) << category.Get();
    }
    // Nothing was edited here, but a category missing from the style's list answers false as well.
    EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, kStoryOptionsDataAttributeCategory));

    struct Case {
        CategoryID category;
        std::function<void()> edit;
    };
    // A setting counts for its category, not for the interface that stores it: minWidth is written
    // through the general options, yet belongs to the auto-size category. The column rule case
    // repeats the style's tint of 60, so the tint cannot be what differs.
    const Case cases[]{
        {kTextFrameOptionsDataAttributeCategory, [&] { editGeneral([](auto& options) { options.insets.top = 5; }); }},
        {kTextFrameOptionsDataAttributeCategory,
         [&] { editGeneral([](auto& options) { options.columns.gutterWidth = 30; }); }},
        {kTextFrameAutoSizeDataAttributeCategory,
         [&] { Query<ITextFrameAutoSizeData>(content)->SetAutoSizeKind(AutoSizeKind::kHeight); }},
        {kTextFrameAutoSizeDataAttributeCategory,
         [&] { editGeneral([](auto& options) { options.autoSize.minWidth = 9; }); }},
        {kBaselineFrameGridDataAttributeCategory,
         [&] { Query<IBaselineFrameGridData>(content)->SetBaselineFrameGrid({.color = UID{5}}); }},
        {kTextFrameFootnoteOptionsDataAttributeCategory,
         [&] { Query<ITextFrameFootnoteOptionsData>(content)->SetFootnoteOptions({.minimumSpacing = 3}); }},
        {kColumnRuleDataAttributeCategory,
         [&] { Query<IVerticalColumnRuleData>(content)->SetVerticalColumnRule({.tint = 60, .overprint = true}); }},
    };
    for (const auto& [category, edit] : cases) {
        SCOPED_TRACE(category.Get());
        InOneStep(edit);
        EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, category));
        // An edit must leave the other four categories in agreement, which shows that the
        // comparison does not spill over.
        for (const CategoryID other : kTextFrameCategories) {
            if (other == category) continue;
            EXPECT_TRUE(utils->IsItemTextAttrOverridden(frame, other)) << other.Get();
        }
        // Without this, the top inset of 5 from the first case would still be there in the second,
        // and the gutter width would prove nothing.
        Undo();
    }

    // The last edit is undone, so the rule agrees with the style again and only the removed
    // category can turn the answer to false.
    InOneStep([&] { Query<IObjStylesAttrCategoriesList>(style)->RemoveCategory(kColumnRuleDataAttributeCategory); });
    EXPECT_FALSE(utils->IsItemTextAttrOverridden(frame, kColumnRuleDataAttributeCategory)) << "not the style's";
}

}  // namespace
