/*
 * Follows a change through everything that hangs on an object style: page items that wear it,
 * styles based on it, the workspace defaults and the swatches it names. Styles are made, edited,
 * applied and deleted through the facade, which takes a scratch target filled with attributes,
 * while swatches are changed by commands. Most checks use the stroke weight as a marker: every
 * style gets a known one, and WeightOf shows whose weight an item or style ended up with.
 * AppliedStyleOf and BasedOn check the links apart from the look, since an item can change its
 * style and keep its weight.
 */
#include "attributes/XPUtils.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "support/DocumentFixture.h"

namespace {

/// What uses a style, and what a style uses, when either changes or goes.
class StyleUsers : public DocumentFixture {
protected:
    StyleUsers() {
        Styles().GetRootStyleUID();
        // The root group protects its first three places.
        for (const char16_t* name : {u"Kept 1", u"Kept 2", u"Kept 3"}) {
            // The count is taken again for each name, so only the places still free are filled.
            if (Styles().GetRootHierarchy()->GetChildCount() < 3) NewStyle(VoString(name), 1);
        }
    }

    IStyleGroupManager& Styles() const { return *Query<IStyleGroupManager>(workspace); }

    /// A style of that stroke weight, painted in black, based on `basedOn` (the root style for none).
    UID NewStyle(const VoString& name, VoReal weight, UID basedOn = kInvalidUID, UID fill = kInvalidUID) {
        // The attributes are collected in a scratch object that belongs to no style; only the
        // facade call below makes the style from it.
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(ws, target, false);
        const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
        // These follow the frame defaults on purpose: filled in later, the defaults could replace
        // the swatches and the weight given here.
        Give(target, MakeAttribute(kFillSwatchAttrBoss, fill ? fill : black));
        Give(target, MakeAttribute(kGapSwatchAttrBoss, black));
        Give(target, MakeAttribute(kStrokeWeightAttrBoss, weight));
        Query<IObjectAttributeList>(target, IID_IGFXOBJECTATTRIBUTELIST)
            ->ClearOverride(kGraphicStyleStrokeLineImplAttrBoss);
        const UID base = basedOn ? basedOn : Styles().GetRootStyleUID();
        EXPECT_EQ(facade->NewObjectStyle(target, ws, name, base, false, kVirtualNullKey, 0, kInvalidUID, -1), kSuccess);
        // The new style is found again by its name, so names must not repeat within a test.
        return Styles().FindByName(name);
    }

    // The attribute is filed under its own class, so a weight given to a filled target takes the
    // place of the one already there.
    static void Give(const IVoUnknown* target, const Attribute& attribute) {
        Query<IObjectAttributeList>(target, IID_IGFXOBJECTATTRIBUTELIST)
            ->ApplyAttribute(attribute, GetClass(attribute));
    }

    /// An edit of the style that gives it only a new stroke weight.
    void SetWeight(UID style, VoReal weight) const {
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        // The target starts as a full picture of the style, so the new weight is the only
        // difference the edit can find.
        utils->FillTargetFromStyle({database, style}, target, kInvalidUID);
        Give(target, MakeAttribute(kStrokeWeightAttrBoss, weight));
        const auto record = Query<IObjectStyleInfo>(database, style);
        // The record's own name is passed back, so the edit does not rename the style.
        EXPECT_EQ(facade->EditObjectStyle(target, record, ws, record->GetName(), 0, true), kSuccess);
    }

    UIDRef StyledItem(UID style) {
        const UIDRef item = Rectangle({0, 0, 10, 10});
        EXPECT_EQ(facade->ApplyObjectStyle({item}, ws, style, {}, false), kSuccess);
        return item;
    }

    static VoReal WeightOf(const UIDRef& itemOrStyle) {
        // Page items answer through this interface. A style has none and falls through to its
        // attribute list below.
        if (const auto owner = Query<IGraphicAttributeOwner>(itemOrStyle)) {
            return owner->Get<VoReal>(kStrokeWeightAttrBoss).value_or(-1);
        }
        // The answer is -1 when no weight is stored, a value no test gives, so a missing attribute
        // cannot pass for a real one.
        const auto attribute = Query<IObjectAttributeList>(itemOrStyle, IID_IGFXOBJECTATTRIBUTELIST)
                                   ->QueryByClassID(kStrokeWeightAttrBoss, IID_IATTRREALDATA);
        return attribute ? static_cast<const IAttrRealData*>(attribute.get())->Get() : -1;
    }

    // Gives kInvalidUID when the style holds no fill attribute, which is distinct from any swatch.
    UID FillOf(UID style) const {
        const auto attribute = Query<IObjectAttributeList>(database, style, IID_IGFXOBJECTATTRIBUTELIST)
                                   ->QueryByClassID(kFillSwatchAttrBoss, IID_IATTRUIDDATA);
        return attribute ? static_cast<const IAttrUIDData*>(attribute.get())->Get() : kInvalidUID;
    }

    // Tells which style the item names, whatever its attributes look like.
    UID AppliedStyleOf(const UIDRef& item) const { return Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Get().uid; }
    UID BasedOn(UID style) const { return Query<IObjectStyleInfo>(database, style)->GetBasedOn(); }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IVoUnknown> ws{workspace.FindBoss()};
};

TEST_F(StyleUsers, ItemsOfADeletedStyleTakeTheReplacementWithItsAttributesOrKeepTheirOwn) {
    // Both rounds share one document, so each uses its own pair of names.
    for (const bool preserve : {false, true}) {
        SCOPED_TRACE(preserve ? "preserving" : "re-applying");
        const VoString name(preserve ? u"Kept look" : u"New look");
        const VoString replacementName(preserve ? u"Kept look replacement" : u"New look replacement");
        const UID replacement = NewStyle(replacementName, 9);
        const UID deleted = NewStyle(name, 2);
        const UIDRef item = StyledItem(deleted);
        ExpectUndoable([&] { EXPECT_EQ(facade->DeleteObjectStyles(ws, {name}, replacementName, preserve), kSuccess); });
        EXPECT_FALSE(database->IsValidUID(deleted));
        EXPECT_EQ(AppliedStyleOf(item), replacement);
        // The item got weight 2 from the deleted style. It keeps 2 when preserving and takes 9
        // from the replacement otherwise, while the style it names is the replacement in both
        // cases.
        EXPECT_EQ(WeightOf(item), preserve ? 2 : 9);
    }
}

TEST_F(StyleUsers, EveryItemOfADeletedStyleTakesTheReplacementAndItsAttributes) {
    const UID replacement = NewStyle(VoString(u"Heavy"), 9);
    const UID deleted = NewStyle(VoString(u"Light"), 2);
    const UID other = NewStyle(VoString(u"Other"), 4);
    std::vector<UIDRef> items;
    // The fourth item wears another style, between items of the deleted one. The weights must end
    // as 9, 9, 9, 4, 9, so the change may neither stop at it nor include it.
    for (int n = 0; n < 5; ++n) items.push_back(StyledItem(n == 3 ? other : deleted));
    ExpectUndoable(
        [&] { EXPECT_EQ(facade->DeleteObjectStyles(ws, {VoString(u"Light")}, VoString(u"Heavy"), false), kSuccess); });
    for (std::size_t n = 0; n < items.size(); ++n) {
        EXPECT_EQ(AppliedStyleOf(items[n]), n == 3 ? other : replacement) << n;
        EXPECT_EQ(WeightOf(items[n]), n == 3 ? 4 : 9) << n;
    }
}

TEST_F(StyleUsers, ADeletedDefaultGivesWayToItsReplacementOrToTheRootWhenTheNormalStyleIsGone) {
    const UID replacement = NewStyle(VoString(u"Replacement"), 9);
    const UID deleted = NewStyle(VoString(u"Default"), 2);
    const UID alsoDeleted = NewStyle(VoString(u"Text default"), 2);
    // The two defaults are separate: this one is for graphic frames, the next for text frames, and
    // each is deleted in its own way below.
    ASSERT_EQ(facade->SetDefaultGraphicFrameStyle(ws, deleted, false, false), kSuccess);
    ASSERT_EQ(facade->SetDefaultTextFrameStyle(ws, alsoDeleted, false, false), kSuccess);
    // A renamed normal style is not found by its name.
    const UID normalText = Styles().FindByName(VoString(u"[Normal Text Frame]"));
    // With the built-in's name gone, a search for it as the fallback finds nothing, which leaves
    // the root style for the text default.
    InOneStep([&] { Query<IObjectStyleInfo>(database, normalText)->SetName(VoString(u"Plain text"), false); });

    ExpectUndoable([&] {
        EXPECT_EQ(facade->DeleteObjectStyles(ws, {VoString(u"Default")}, VoString(u"Replacement"), false), kSuccess);
    });
    // A replacement is named in this deletion, so the default follows it just as an item would.
    EXPECT_EQ(Styles().GetDefaultStyleUID(), replacement);
    EXPECT_EQ(facade->DeleteObjectStyles(ws, {VoString(u"Text default")}, VoString(), false), kSuccess);
    EXPECT_EQ(Styles().GetDefaultTextFrameStyleUID(), Styles().GetRootStyleUID()) << "no dead default";
}

TEST_F(StyleUsers, AnEditReachesTheChildrenThatDoNotDepartAndTheItemsOfEach) {
    const UID parent = NewStyle(VoString(u"Parent"), 2);
    // The child has the same weight as its parent, 2, so it does not depart from it and must
    // follow the edit to 6.
    const UID child = NewStyle(VoString(u"Child"), 2, parent);
    const UIDRef parentItem = StyledItem(parent), childItem = StyledItem(child);
    ExpectUndoable([&] { SetWeight(parent, 6); });
    EXPECT_EQ(WeightOf({database, child}), 6);
    EXPECT_EQ(WeightOf(parentItem), 6);
    // This item does not wear the edited style; the new weight reaches it through the child.
    EXPECT_EQ(WeightOf(childItem), 6);
}

TEST_F(StyleUsers, AnEditReachesEveryItemOfTheStyleAndEachKeepsItsOwnOverrides) {
    const UID style = NewStyle(VoString(u"Shared"), 2);
    std::vector<UIDRef> items;
    for (int n = 0; n < 4; ++n) items.push_back(StyledItem(style));
    InOneStep([&] {
        // The third item gets a weight of its own in a step before the edit, so undoing the edit
        // later does not take it back.
        Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, 7.0)}, items[2]);
    });
    ExpectUndoable([&] { SetWeight(style, 5); });
    // The items read 5, 5, 7, 5 after the edit and 2, 2, 7, 2 after the undo: the override stays
    // through both.
    for (std::size_t n = 0; n < items.size(); ++n) EXPECT_EQ(WeightOf(items[n]), n == 2 ? 7 : 5) << n;
    Undo();
    for (std::size_t n = 0; n < items.size(); ++n) EXPECT_EQ(WeightOf(items[n]), n == 2 ? 7 : 2) << n;
}

TEST_F(StyleUsers, AnEditOfAStyleInAStoredCycleEnds) {
    const UID first = NewStyle(VoString(u"First"), 2);
    const UID second = NewStyle(VoString(u"Second"), 2, first);
    // Each style is now the other's parent, so passing the edit from parent to child leads from
    // First to Second and back to First.
    InOneStep([&] { Query<IObjectStyleInfo>(database, first)->SetBasedOn(second); });
    SetWeight(first, 4);
    // Second had the same weight as First, so it takes the 4 once; the edit must then stop and
    // leave the links as they were.
    EXPECT_EQ(WeightOf({database, second}), 4);
    EXPECT_EQ(BasedOn(second), first);
    InOneStep([&] { Query<IObjectStyleInfo>(database, first)->SetBasedOn(kInvalidUID); });  // The document ends sound.
}

TEST_F(StyleUsers, ADeletedChildOfAnotherParentIsRederivedFromTheReplacement) {
    const UID deleted = NewStyle(VoString(u"Thin"), 2);
    const UID replacement = NewStyle(VoString(u"Thick"), 8);
    // Its weight equals that of the parent to be deleted, so it counts as inherited and not as the
    // child's own.
    const UID child = NewStyle(VoString(u"Thin child"), 2, deleted);
    EXPECT_EQ(facade->DeleteObjectStyles(ws, {VoString(u"Thin")}, VoString(u"Thick"), false), kSuccess);
    EXPECT_EQ(BasedOn(child), replacement);
    // Changing the parent is not enough: the child's stored attributes must be worked out again,
    // from 2 to 8.
    EXPECT_EQ(WeightOf({database, child}), 8) << "it took its weight from its parent";
}

TEST_F(StyleUsers, AStyleNamesItsSwatchesOnceAndFollowsTheirDeletion) {
    const Utils<ISwatchUtils> swatches;
    const UID red = swatches->CreateColorSwatch(database, {1, 0, 0});
    const UID blue = swatches->CreateColorSwatch(database, {0, 0, 1});
    // Only the fill is red; NewStyle paints the gap black.
    const UID replaced = NewStyle(VoString(u"Red"), 1, kInvalidUID, red);
    UIDList used(database);
    Query<ISwatchReferenceData>(database, replaced)->GetSwatchReferences(used);
    // Black serves more than one attribute of the style but is listed once, so the length counts
    // swatches and not uses.
    EXPECT_EQ(used.Length(), 2) << "red, and black once for stroke and gap";

    ExpectUndoable([&] {
        EXPECT_EQ(NewCommand(kDeleteSwatchesCmdBoss, UIDList(database, red))
                      .Set<ISwatchReplacementData>(SwatchReplacement{{database, blue}})
                      .Process(),
                  kSuccess);
    });
    // The style itself is rewritten to name the replacement, without any edit through the facade.
    EXPECT_EQ(FillOf(replaced), blue);

    const UID green = swatches->CreateColorSwatch(database, {0, 1, 0});
    const UID kept = NewStyle(VoString(u"Green"), 1, kInvalidUID, green);
    // No replacement is given here, so the style must end up with some other swatch that exists
    // and not with the deleted one.
    EXPECT_EQ(NewCommand(kDeleteSwatchesCmdBoss, UIDList(database, green)).Process(), kSuccess);
    EXPECT_NE(FillOf(kept), green);
    EXPECT_TRUE(database->IsValidUID(FillOf(kept))) << "an unlisted swatch of the same colour";

    // A replacement that the document cannot refer to is none.
    const UID gray = swatches->CreateColorSwatch(database, {0.5, 0.5, 0.5});
    const UID grayStyle = NewStyle(VoString(u"Gray"), 1, kInvalidUID, gray);
    // A UID that no object of this document has.
    constexpr UID kDead{0xFFFFF};
    // The command reports success all the same. The bad replacement raises an assertion and the
    // style is treated as if none had been given.
    EXPECT_EQ(NewCommand(kDeleteSwatchesCmdBoss, UIDList(database, gray))
                  .Set<ISwatchReplacementData>(SwatchReplacement{{database, kDead}})
                  .Process(),
              kSuccess);
    ExpectAssertion("iDataBase->IsValidUID (replacementRef.GetUID ())");
    EXPECT_NE(FillOf(grayStyle), kDead);
    EXPECT_TRUE(database->IsValidUID(FillOf(grayStyle)));
}

TEST_F(StyleUsers, AnEffectColourReplacedByNoneTakesTheEffectsOwnDefaultOrBlack) {
    const Utils<ISwatchUtils> swatches;
    const UID black = swatches->GetBlackSwatchUID(database);
    const UID blue = swatches->CreateColorSwatch(database, {0, 0, 1});
    // The cast reaches the table of default effect colours, which the test fills itself so that it
    // knows what each round falls back to.
    auto& effectColors = static_cast<XPUtils&>(*Utils<IXPUtils>()).effectColors;
    for (const auto& [effectDefault, expected] : {std::pair{blue, blue}, std::pair{kInvalidUID, black}}) {
        SCOPED_TRACE(expected == blue ? "with a default" : "without one");
        // Set before the swatch is deleted, because the default is wanted when its replacement
        // turns out to be the none swatch.
        effectColors = {{kXPObjectObdsColorAttrBoss, effectDefault}};
        // Each round deletes its red swatch, so the next one needs a new one.
        const UID red = swatches->CreateColorSwatch(database, {1, 0, 0});
        const UID style = NewStyle(VoString(expected == blue ? u"Shadow" : u"Plain shadow"), 1);
        // Effect attributes are kept in a list apart from the one that holds fill, gap and stroke
        // weight.
        const auto effects = Query<IObjectAttributeList>(database, style, IID_IXPOBJECTATTRIBUTELIST);
        InOneStep([&] {
            // NewStyle gives no effect colour, so it is put straight into the style's list.
            effects->ApplyAttribute(MakeAttribute(kXPObjectObdsColorAttrBoss, red), kXPObjectObdsColorAttrBoss);
        });
        ExpectUndoable([&] {
            EXPECT_EQ(
                NewCommand(kDeleteSwatchesCmdBoss, UIDList(database, red))
                    .Set<ISwatchReplacementData>(SwatchReplacement{{database, swatches->GetNoneSwatchUID(database)}})
                    .Process(),
                kSuccess);
        });
        const auto color = effects->QueryByClassID(kXPObjectObdsColorAttrBoss, IID_IATTRUIDDATA);
        // The attribute must still be there: an effect colour is changed to another swatch, not
        // removed.
        ASSERT_TRUE(color);
        // The first round has blue as the effect's default and gets blue; the second has none and
        // gets black. The none swatch itself is not stored.
        EXPECT_EQ(static_cast<const IAttrUIDData*>(color.get())->Get(), expected);
    }
}

TEST_F(StyleUsers, ASubstitutedSwatchIsSubstitutedInAStyleAndRecorded) {
    const Utils<ISwatchUtils> swatches;
    const UID red = swatches->CreateColorSwatch(database, {1, 0, 0});
    const UID blue = swatches->CreateColorSwatch(database, {0, 0, 1});
    const UID style = NewStyle(VoString(u"Red"), 1, kInvalidUID, red);
    // The command is held in a variable because the map it records is read from it after it has
    // run.
    NewCommand replace(kReplaceSwatchesCmdBoss, UIDList(database, red));
    replace.Set<ISwatchReplacementData>(SwatchReplacement{{database, blue}});
    ExpectUndoable([&] { EXPECT_EQ(replace.Process(), kSuccess); });
    EXPECT_EQ(FillOf(style), blue);
    // The whole map is compared, so the one pair from red to blue must be all that was recorded.
    EXPECT_EQ(Query<ISwatchMappingData>(replace.Get())->GetRecorded(), (SwatchMap{{red, blue}}));
}

}  // namespace
