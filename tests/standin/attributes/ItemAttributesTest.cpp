/*
 * Checks how page items take, store and report graphic attributes such as stroke, fill, corners
 * and fitting. A test usually changes an item through `Apply` or a command, which both leave undo
 * steps, and then reads it back in one of two ways. `Value` asks for the attribute in effect,
 * which may come from the defaults, while `IGraphicStyleAttributeBossList` shows what the item
 * itself stores. Many tests hang on that difference, since a value equal to the default is not
 * stored. Undo and redo act on whole steps, so the order and number of steps in a test matter.
 */
#include <limits>

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "host/attributes/AttributeCmdData.h"
#include "host/attributes/IGradientAttributeUtils.h"
#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IGraphicState.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/INewItemGraphicDefaults.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/IDocument.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

// Components are fractions from 0 to 1: this red is described as "R=255 G=0 B=0", while a swatch
// of {255, 0, 0} is refused.
constexpr RGBColor kRed{1, 0, 0};

// GoogleTest builds a new fixture for each test, so `item` starts there as a plain 100 by 50
// rectangle. It is made by a member initializer, which can call `Rectangle` because the base
// fixture is constructed first.
class ItemAttributes : public DocumentFixture {
protected:
    // Gives the item's own value or else the default, and `nullopt` where neither exists, as with
    // the fitting type of a plain rectangle. The queried interface is used unchecked, so `owner`
    // must have it.
    template <class T>
    static std::optional<T> Value(const UIDRef& owner, ClassID attributeClass) {
        return Query<IGraphicAttributeOwner>(owner)->Get<T>(attributeClass);
    }

    // The type of `value` is passed on as it is: 3.0 goes in as a double and 1 as an int. Where a
    // test ignores the result, it relies on its later expectations to show a refusal.
    ErrorCode Apply(const UIDList& items, ClassID attributeClass, const auto& value) {
        return utils->ApplyAttributes({MakeAttribute(attributeClass, value)}, items);
    }

    /// The attributes in effect are what each class answers, in the order of the classes.
    static void ExpectEachClassAnswers(const UIDRef& owner) {
        SCOPED_TRACE(owner.uid.Get());
        const auto attributes = Query<IGraphicAttributeOwner>(owner);
        const AttributeBossList inEffect = attributes->GetAttributes();
        int32_t index = 0;
        for (const AttributeClass& attributeClass : AllAttributeClasses()) {
            // A class without a value for this owner takes no place in the list, so `index` stays.
            // If the second of three classes has none, the third is expected at index 1.
            const Attribute expected = attributes->QueryAttribute(attributeClass.id);
            if (!expected) continue;
            // A wrong class here would shift every later comparison, so the check ends this
            // helper. It doesn't end the calling test, as ASSERT returns only from the function it
            // stands in.
            ASSERT_EQ(inEffect.GetClassN(index), attributeClass.id) << attributeClass.name;
            EXPECT_TRUE(AreSameValue(inEffect.QueryBossN(index++)->GetValue(), expected->GetValue()));
        }
        // Catches entries left over at the end of the list, which the loop never reaches.
        EXPECT_EQ(inEffect.CountBosses(), index);
    }

    /// The first dozen defaults with `attributes` applied: a list as long as those that styles apply.
    AttributeBossList AsLongAsAStyles(const AttributeBossList& attributes) const {
        AttributeBossList list;
        for (const Attribute& attribute : DefaultAttributes(database)) {
            // Tested before adding, so the loop stops at exactly twelve entries when there are
            // that many defaults.
            if (list.CountBosses() == 12) break;
            list.ApplyAttribute(attribute);
        }
        // Applied after the defaults, so that a given value wins over a default of the same class.
        list.ApplyAttributes(attributes);
        return list;
    }

    Utils<IGraphicAttributeUtils> utils;
    Utils<IGraphicAttrValueUtils> values;
    Utils<ISwatchUtils> swatches;
    UIDRef item = Rectangle({0, 0, 100, 50});
};

// Only `fitted` gets a fitting type, so the two lists differ by a class that one owner answers and
// the other doesn't.
TEST_F(ItemAttributes, TheAttributesInEffectAreWhatEachClassAnswersInTheOrderOfTheClasses) {
    const UIDRef fitted = Rectangle({0, 0, 10, 10});
    ASSERT_EQ(Apply(UIDList(item), kStrokeWeightAttrBoss, 3.0), kSuccess);
    ASSERT_EQ(Apply(UIDList(fitted), kFrameFittingTypeAttrBoss, 1), kSuccess);
    for (const UIDRef& owner : {item, fitted}) ExpectEachClassAnswers(owner);
    EXPECT_EQ(Value<VoReal>(item, kStrokeWeightAttrBoss), 3);
    EXPECT_FALSE(Value<int32_t>(item, kFrameFittingTypeAttrBoss));
    EXPECT_EQ(Value<int32_t>(fitted, kFrameFittingTypeAttrBoss), 1);
}

TEST_F(ItemAttributes, TheAttributesInEffectFollowEveryChangeOfTheItemsAndTheirUndo) {
    // Read in turns, so that each read comes after one of another item or of another state.
    const UIDRef other = Rectangle({0, 0, 10, 10});
    // The workspace of a second document, so that some reads move to another database and back.
    const UIDRef defaultsElsewhere = GetWorkspaceRef(Documents::New().database);
    const auto readBoth = [&] {
        // `item` and `other` each come twice with other owners between, so an answer kept from the
        // previous read would show up as a wrong one.
        for (const UIDRef& owner : {item, other, item, defaultsElsewhere, other}) {
            ExpectEachClassAnswers(owner);
        }
    };
    readBoth();
    // Both items change in one call and so in one step, which a single Undo takes back for both.
    ASSERT_EQ(Apply({item, other}, kStrokeWeightAttrBoss, 3.0), kSuccess);
    readBoth();
    ASSERT_EQ(Apply(UIDList(item), kFrameFittingTypeAttrBoss, 1), kSuccess);
    readBoth();
    EXPECT_EQ(Value<int32_t>(item, kFrameFittingTypeAttrBoss), 1);
    // Takes back only the fitting type; the weight of 3 belongs to the step before.
    Undo();
    readBoth();
    EXPECT_FALSE(Value<int32_t>(item, kFrameFittingTypeAttrBoss));
    EXPECT_EQ(Value<VoReal>(item, kStrokeWeightAttrBoss), 3);
    Undo();
    readBoth();
    // With the weight undone, `other` falls back to the default, which is read from the untouched
    // second document instead of being written as a number.
    EXPECT_EQ(Value<VoReal>(other, kStrokeWeightAttrBoss), Value<VoReal>(defaultsElsewhere, kStrokeWeightAttrBoss));
    // Redoes the step undone last, which is the weight and not the fitting type.
    Redo();
    readBoth();
    EXPECT_EQ(Value<VoReal>(other, kStrokeWeightAttrBoss), 3);
}

TEST_F(ItemAttributes, GradientsNeedNoFittingSoAnItemsListStaysAsItIs) {
    const Attribute tint = MakeAttribute(kFillTintAttrBoss, 50.0);
    AttributeBossList adjusted{tint};
    // The style has a stroke weight that `adjusted` lacks, so copying anything over from the style
    // would make the comparison fail.
    const AttributeBossList style{MakeAttribute(kStrokeWeightAttrBoss, 2.0), tint};
    Utils<IGradientAttributeUtils>()->AdjustForItem(item, {}, style, adjusted);
    EXPECT_TRUE((adjusted == AttributeBossList{tint}));
}

TEST_F(ItemAttributes, ANewItemIsUnpaintedAndHasNoFittingOptions) {
    const auto owner = Query<IGraphicAttributeOwner>(item);
    const UID none = swatches->GetNoneSwatchUID(database);
    // None is an object in the database with a class of its own, so an unpainted item names a real
    // swatch and not an invalid UID.
    EXPECT_EQ(database->GetClass(none), kNoneSwatchBoss);
    EXPECT_EQ(values->GetFillSwatch(owner), none);
    EXPECT_EQ(values->GetStrokeSwatch(owner), none);
    EXPECT_EQ(values->GetStrokeWeight(owner), 0);
    EXPECT_EQ(database->GetClass(owner->Get<StrokeType>(kGraphicStyleStrokeLineImplAttrBoss)->style), kSolidStrokeBoss);
    EXPECT_EQ(owner->Get<int32_t>(kFrameFittingTypeAttrBoss), std::nullopt);
    // Without an owner there is no answer at all, which differs from the weight of 0 that an
    // unpainted item gives.
    EXPECT_EQ(values->GetStrokeWeight(nullptr), std::nullopt);
}

TEST_F(ItemAttributes, AnItemGivenADefaultValueStoresNothingAndAnyOtherValueStoresIt) {
    // The item's own list is read here because `Value` would give the same answer whether the
    // default was stored or not.
    const auto stored = Query<IGraphicStyleAttributeBossList>(item);
    // One class at a time, so that each is told from the defaults on its own.
    for (const Attribute& attribute : DefaultAttributes(database)) {
        SCOPED_TRACE(GetClass(attribute).Get());
        ASSERT_EQ(utils->ApplyAttributes({attribute}, UIDList(item)), kSuccess);
        EXPECT_TRUE(stored->GetAttributes().IsEmpty());
    }
    const UID red = swatches->CreateColorSwatch(database, kRed);
    // A new item's fill and stroke are both None, so red differs from the default in either class
    // and has to be stored.
    for (const ClassID swatchClass : {kFillSwatchAttrBoss, kStrokeSwatchAttrBoss}) {
        ASSERT_EQ(Apply(UIDList(item), swatchClass, red), kSuccess);
        EXPECT_EQ(stored->GetAttributes().Get<UID>(swatchClass), red);
    }
}

TEST_F(ItemAttributes, TheStrokeWidensTheBoundsOfTheItemAndItsGroup) {
    const UIDRef group = Group(item);
    EXPECT_THAT(StrokeBounds(group), Near(VoRect{0, 0, 100, 50}));
    // The command is given the group, and its member takes the weight. The stroke is centred on
    // the path by default, so a weight of 4 adds 2 on each side: -2, -2, 102, 52.
    ExpectUndoable([&] { CmdUtils::ProcessCommand(values->CreateStrokeWeightCommand(4, group)); });
    EXPECT_THAT(StrokeBounds(group), Near(VoRect{-2, -2, 102, 52}));

    // Outside the path the whole weight counts, 4 on each side; inside, below, none of it does.
    Apply(item, kStrokeAlignmentAttrBoss, StrokeAlignment::kOutside);
    EXPECT_THAT(StrokeBounds(group), Near(VoRect{-4, -4, 104, 54}));
    Apply(item, kStrokeAlignmentAttrBoss, StrokeAlignment::kInside);
    EXPECT_THAT(StrokeBounds(group), Near(VoRect{0, 0, 100, 50}));
    Undo();
    EXPECT_THAT(StrokeBounds(group), Near(VoRect{-4, -4, 104, 54}));
    // The plain bounds leave the stroke out, so they stay the same whatever its weight and
    // alignment.
    EXPECT_THAT(Bounds(group), Near(VoRect{0, 0, 100, 50}));

    // The alignment is outside again after the Undo. Taken literally, a weight of -1 would shrink
    // the bounds to 1, 1, 99, 49, and if refused it would leave them at -4, -4, 104, 54. The
    // bounds expected are those of no stroke.
    Apply(item, kStrokeWeightAttrBoss, -1.0);
    EXPECT_THAT(StrokeBounds(group), Near(VoRect{0, 0, 100, 50}));
}

TEST_F(ItemAttributes, AnOpenPathHasNoSides) {
    const UIDRef line = Line({0, 0}, {10, 0});
    Apply(line, kStrokeWeightAttrBoss, 4.0);
    Apply(line, kStrokeAlignmentAttrBoss, StrokeAlignment::kInside);
    // The line itself has no height, so the 4 is all stroke. On a closed shape the inside
    // alignment would have added nothing.
    EXPECT_EQ(StrokeBounds(line).Height(), 4);
}

TEST_F(ItemAttributes, EachCornerHasItsOwnOptionAndRadius) {
    for (const Corner corner : kCorners) {
        // Each radius is the number of its corner, so a value that lands on the wrong corner
        // shows.
        CmdUtils::ProcessCommand(values->CreateCornerRadiusCommand(static_cast<int>(corner), item, corner));
    }
    CmdUtils::ProcessCommand(values->CreateCornerOptionCommand(kRoundedCornerBoss, item, Corner::kTopRight));

    const auto owner = Query<IGraphicAttributeOwner>(item);
    for (const Corner corner : kCorners) {
        EXPECT_EQ(values->GetCornerRadius(owner, corner), static_cast<int>(corner));
        // The three corners without an option answer an empty `ClassID`, so the option must not
        // spread from the top right.
        EXPECT_EQ(values->GetCornerOption(owner, corner), corner == Corner::kTopRight ? kRoundedCornerBoss : ClassID());
    }
    // Ties the corner numbered 2 to the attribute class with 2 in its name, past the helpers that
    // map corners to classes.
    EXPECT_EQ(Value<VoReal>(item, kCornerRadius2AttrBoss), 2);
}

TEST_F(ItemAttributes, GroupsStandForTheirMembersButFramesNotForTheirContent) {
    const UIDRef frame = Frame({0, 0, 10, 10});
    const UIDRef image = Graphic(frame, {0, 0, 10, 10});
    const UIDRef last = Oval({0, 0, 5, 5});
    // One group inside another, to show that expansion goes down through nested groups.
    const UIDRef outer = Group({Group({item, frame}), last});

    // `outer` gives item, frame and last; the second `item` is dropped and the layer adds nothing.
    // `image` comes only from its own entry: had the frame brought it along, it would stand before
    // `last`. The parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(utils->ExpandItemList({outer, item, layer, image}), (UIDList{item, frame, last, image}));
    // With this interface asked for, the group stands for itself and is not opened.
    EXPECT_EQ(utils->ExpandItemList(outer, IID_IHIERARCHY), UIDList(outer));
    // Each stays where it first stands, whatever the order of the UIDs.
    EXPECT_EQ(utils->ExpandItemList({last, item, last, frame, item}), (UIDList{last, item, frame}));
    EXPECT_EQ(utils->ExpandItemList({last, frame, item}), (UIDList{last, frame, item}));

    // A placed graphic has no stroke to set, yet that counts as success and leaves nothing to
    // undo. A fill tint it does take.
    ExpectNoChange([&] { EXPECT_EQ(Apply(image, kStrokeWeightAttrBoss, 1.0), kSuccess); });
    ExpectUndoable([&] { Apply(image, kFillTintAttrBoss, 40.0); });
}

TEST_F(ItemAttributes, AFittingAttributeIsPresentEvenWithItsInitialValueUntilItIsCleared) {
    // For other attributes a value equal to the default stores nothing. Fitting has no default to
    // fall back on, so 0 is a real value, different from having none.
    ExpectUndoable([&] { Apply(item, kFrameFittingTypeAttrBoss, 0); });
    EXPECT_EQ(Value<int32_t>(item, kFrameFittingTypeAttrBoss), 0);

    const auto clear = [&] {
        CmdUtils::ProcessCommand(utils->CreateClearAttributeCommand(kFrameFittingTypeAttrBoss, item));
    };
    ExpectUndoable(clear);
    EXPECT_EQ(Value<int32_t>(item, kFrameFittingTypeAttrBoss), std::nullopt);
    // Clearing what is already gone must leave no step behind, nor must setting the weight of 0
    // that the item already has.
    ExpectNoChange(clear);
    ExpectNoChange([&] { Apply(item, kStrokeWeightAttrBoss, 0.0); });
}

TEST_F(ItemAttributes, OneBadValueRefusesThemAll) {
    const UID solid = Query<IStrokeStyleList>(workspace)->GetStrokeType(kSolidStrokeBoss).style;
    // Four ways to be bad: not a number, a UID of something that is no swatch, an invalid UID, and
    // a stroke type whose class is dashed while its style is the solid one.
    for (const Attribute& bad : {
             MakeAttribute(kStrokeWeightAttrBoss, std::numeric_limits<VoReal>::quiet_NaN()),
             MakeAttribute(kFillSwatchAttrBoss, item.uid),
             MakeAttribute(kFillSwatchAttrBoss, kInvalidUID),
             MakeAttribute(kGraphicStyleStrokeLineImplAttrBoss, StrokeType{kDashedStrokeBoss, solid}),
         }) {
        // The sound tint comes first, so applying the list one by one until the first failure
        // would change the item and be noticed.
        const AttributeBossList attributes{MakeAttribute(kFillTintAttrBoss, 50.0), bad};
        ExpectNoChange([&] { EXPECT_EQ(utils->ApplyAttributes(attributes, item), kFailure); });
    }
}

TEST_F(ItemAttributes, ALongListGivenToItemsInTurnStoresOnEachWhatItWouldAlone) {
    // As a style applied one item at a time does: the same list over the same stored lists, again and again.
    const UID red = swatches->CreateColorSwatch(database, kRed);
    const AttributeBossList style =
        AsLongAsAStyles({MakeAttribute(kFillSwatchAttrBoss, red), MakeAttribute(kStrokeWeightAttrBoss, 3.0),
                         MakeAttribute(kFillTintAttrBoss, 50.0)});
    // Writes straight to the item's stored list, past `IGraphicAttributeUtils`, as one undo step
    // for each call, and returns what the item then stores.
    const auto give = [&](const UIDRef& to) {
        const auto stored = Query<IGraphicStyleAttributeBossList>(to);
        InOneStep([&] { stored->ApplyAttributes(style); });
        return stored->GetAttributes();
    };
    const UIDRef graphic = Graphic(Frame({0, 0, 10, 10}), {0, 0, 5, 5});
    const UIDRef others[] = {Rectangle({0, 0, 10, 10}), Rectangle({0, 0, 20, 20}), Rectangle({0, 0, 30, 30})};
    // Just the three values that differ from the defaults. The dozen defaults in `style` must
    // leave no trace.
    const AttributeBossList alone{MakeAttribute(kFillSwatchAttrBoss, red), MakeAttribute(kStrokeWeightAttrBoss, 3.0),
                                  MakeAttribute(kFillTintAttrBoss, 50.0)};
    // The graphic comes between rectangles, so a result worked out for one kind of item and used
    // again for the other would be wrong on one side or the other.
    EXPECT_EQ(give(item), alone);
    EXPECT_EQ(give(others[0]), alone);
    // A placed graphic takes only the fill.
    EXPECT_EQ(give(graphic),
              (AttributeBossList{MakeAttribute(kFillSwatchAttrBoss, red), MakeAttribute(kFillTintAttrBoss, 50.0)}));
    EXPECT_EQ(give(others[1]), alone);

    // A swatch that has gone is not stored, and one that is back is.
    InOneStep([&] {
        // Both changes are in one step, so one Undo brings back the swatch and its place in the
        // list.
        Query<ISwatchList>(workspace)->Remove(red);
        database->DeleteUID(red);
    });
    EXPECT_FALSE(give(others[2]).ContainsAttribute(kFillSwatchAttrBoss));
    // Answers for the assertion raised by the call above, which drops the fill where
    // `ApplyAttributes` would refuse the whole list.
    ExpectAssertion("The attribute can't be stored");
    // The first Undo takes back what `give` stored, the second the removal of the swatch.
    Undo();
    Undo();
    EXPECT_EQ(give(others[2]), alone);
}

TEST_F(ItemAttributes, ALongListIsRefusedWhileASwatchThatItNamesIsGone) {
    // As a style applied one item at a time is: the same list, whose swatch goes between two items.
    const UID red = swatches->CreateColorSwatch(database, kRed);
    const AttributeBossList style = AsLongAsAStyles({MakeAttribute(kFillSwatchAttrBoss, red)});
    const UIDRef other = Rectangle({0, 0, 10, 10});
    // The list is accepted once while the swatch lives, so an earlier verdict on the same list
    // can't be relied on for the next item.
    ASSERT_EQ(utils->ApplyAttributes(style, UIDList(item)), kSuccess);
    InOneStep([&] {
        Query<ISwatchList>(workspace)->Remove(red);
        database->DeleteUID(red);
    });
    ExpectNoChange([&] { EXPECT_EQ(utils->ApplyAttributes(style, UIDList(other)), kFailure); });
    // The refused call left no step, so this Undo reaches the removal of the swatch.
    Undo();
    EXPECT_EQ(utils->ApplyAttributes(style, UIDList(other)), kSuccess);
    EXPECT_EQ(Value<UID>(other, kFillSwatchAttrBoss), red);
}

TEST_F(ItemAttributes, TheDefaultsFollowTheStrokeStylesThatLiveThroughUndoAndRedo) {
    const UID solid = Query<IStrokeStyleList>(workspace)->GetStrokeType(kSolidStrokeBoss).style;
    const auto defaultStroke = [&] {
        return DefaultAttributes(database).Get<StrokeType>(kGraphicStyleStrokeLineImplAttrBoss);
    };
    EXPECT_EQ(defaultStroke(), (StrokeType{kSolidStrokeBoss, solid}));
    InOneStep([&] { database->DeleteUID(solid); });
    // The default keeps its class when the style is gone, and only the UID becomes invalid.
    EXPECT_EQ(defaultStroke(), (StrokeType{kSolidStrokeBoss, kInvalidUID}));
    Undo();
    EXPECT_EQ(defaultStroke(), (StrokeType{kSolidStrokeBoss, solid}));
    Redo();
    EXPECT_EQ(defaultStroke(), (StrokeType{kSolidStrokeBoss, kInvalidUID}));
    // Puts the style back, so the test ends with the document as it began.
    Undo();
}

TEST_F(ItemAttributes, ChangesToItemsAndToDefaultsGoOutOnTheirOwnProtocols) {
    // Set up before the changes, so that it hears all of them.
    const BroadcastLog log(document);
    Apply(item, kFillTintAttrBoss, 50.0);
    Apply(workspace, kFillTintAttrBoss, 50.0);
    // Clearing a default brings back the initial one: the tint goes from 100 to 50 and back to
    // 100.
    NewCommand(kClearGfxStateAttrsCmdBoss, workspace)
        .Set<IGfxStateAttrListData>(std::vector{kFillTintAttrBoss})
        .Process();

    // One change for the item; the workspace has two on the other protocol, the new default and
    // its clearing.
    EXPECT_EQ(log.On(IID_IGRAPHICSTYLEATTRIBUTEBOSSLIST).size(), 1U);
    EXPECT_EQ(log.On(IID_IGRAPHICSTATE_CHANGE).size(), 2U);
    EXPECT_EQ(Value<VoReal>(workspace, kFillTintAttrBoss), 100);
}

TEST_F(ItemAttributes, ItemsOfAnOpenedDocumentShareTheirEqualAttributes) {
    const UIDRef other = Oval({0, 0, 5, 5});
    const UID red = swatches->CreateColorSwatch(database, kRed);
    Apply({item, other}, kFillSwatchAttrBoss, red);
    SaveAndOpen();

    // The references were made before the document was saved, so `Reopened` has to lead them to
    // the same items in the opened one.
    const auto fillOf = [&](const UIDRef& owner) {
        return Query<IGraphicAttributeOwner>(Reopened(owner))->QueryAttribute(kFillSwatchAttrBoss);
    };
    // Compares the objects, not their values: both items hold one and the same attribute.
    EXPECT_TRUE(IsSameObject(fillOf(item), fillOf(other)));
    EXPECT_EQ(swatches->GetColor({database, Query<IAttrUIDData>(fillOf(item))->Get()}), kRed);
}

TEST_F(ItemAttributes, EachKindOfNewItemTakesItsShareOfTheDefaults) {
    const auto defaults = utils->QueryGraphicDefaults<INewItemGraphicDefaults>(database);
    // The defaults hold a weight of 3 and a fitting type of 2. A plain item takes both, a graphic
    // frame only the fitting, and a text frame only the weight.
    InOneStep([&] {
        defaults->SetDefaults({MakeAttribute(kStrokeWeightAttrBoss, 3.0), MakeAttribute(kFrameFittingTypeAttrBoss, 2)});
    });
    struct Case {
        void (INewItemGraphicDefaults::*apply)(const UIDList&) const;
        VoReal weight;
        std::optional<int32_t> fitting;
    };
    for (const auto& [apply, weight, fitting] : {Case{&INewItemGraphicDefaults::ApplyItemDefaults, 3, 2},
                                                 Case{&INewItemGraphicDefaults::ApplyGraphicFrameDefaults, 0, 2},
                                                 Case{&INewItemGraphicDefaults::ApplyTextFrameDefaults, 3, {}}}) {
        const UIDRef made = Rectangle({0, 0, 10, 10});
        // The init-capture gives the lambda a plain copy of the member pointer, as not every
        // compiler lets a lambda capture a structured binding.
        InOneStep([&, apply = apply] { (defaults->*apply)(made); });
        EXPECT_EQ(Value<VoReal>(made, kStrokeWeightAttrBoss), weight);
        EXPECT_EQ(Value<int32_t>(made, kFrameFittingTypeAttrBoss), fitting);
    }
}

TEST_F(ItemAttributes, ANewDocumentTakesTheSessionsDefaultsWithSwatchesOfItsOwn) {
    const UIDRef ofSession = GetUIDRef(GetExecutionContextSession()->QueryWorkspace());
    // This swatch's UID means something only in the session's database, so the new document can't
    // just copy the number.
    Apply(ofSession, kStrokeSwatchAttrBoss, swatches->CreateColorSwatch(ofSession.database, kRed));
    Apply(ofSession, kGraphicStyleStrokeLineImplAttrBoss,
          Query<IStrokeStyleList>(ofSession)->GetStrokeType(kDashedStrokeBoss));

    IDataBase* fresh = Documents::New().database;
    const UID stroke = utils->QueryGraphicDefaults<IGraphicState>(fresh)->GetStrokeSwatch(kColorSwatchBoss);
    const auto type = Value<StrokeType>(GetWorkspaceRef(fresh), kGraphicStyleStrokeLineImplAttrBoss);
    // Looked up in the new database by colour, which succeeds only if the document got a swatch of
    // its own.
    EXPECT_EQ(swatches->GetColor({fresh, stroke}), kRed);
    EXPECT_EQ(fresh->GetClass(type->style), kDashedStrokeBoss);
    EXPECT_EQ(swatches->GetColor({fresh, swatches->GetBlackSwatchUID(fresh)}), kBlackColor);
    // Taking over the defaults must not make an untouched document look changed.
    EXPECT_FALSE(fresh->IsModified());
    // The fixture's document existed before the session's defaults changed, so it keeps its own
    // stroke.
    EXPECT_FALSE(Query<IGraphicState>(workspace)->GetStrokeSwatch(kColorSwatchBoss));
}

TEST_F(ItemAttributes, SwatchesComeAndGoExceptNoneAndBlack) {
    const auto list = Query<ISwatchList>(workspace);
    ExpectNoChange([&] {
        // Components above 1 are refused and give an invalid UID, which tests as false.
        EXPECT_FALSE(swatches->CreateColorSwatch(database, {255, 0, 0}));
        EXPECT_FALSE(list->Remove(list->GetNoneSwatchUID()));
        EXPECT_FALSE(list->Remove(list->GetBlackSwatchUID()));
    });
    UID red;
    EXPECT_EQ(ExpectUndoable([&] { red = swatches->CreateColorSwatch(database, kRed); }), "New Swatch");
    EXPECT_EQ(list->GetSwatches().back(), red);
    InOneStep([&] { EXPECT_TRUE(list->Remove(red)); });
    // None and Black are what remains.
    EXPECT_EQ(list->GetSwatches().size(), 2U);
}

}  // namespace

TEST_F(ItemAttributes, ValuesAreDescribedInWords) {
    const UID red = Utils<ISwatchUtils>()->CreateColorSwatch(database, kRed);
    const UID none = Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
    struct Case {
        Attribute attribute;
        std::string words;
    };
    // Numbers keep up to three decimals and drop trailing zeros: 1/3 becomes "0.333" and 100.0
    // becomes "100". An empty class reads as "None", just as the None swatch does.
    for (const auto& [attribute, words] : {
             Case{MakeAttribute(kStrokeWeightAttrBoss, 2.25), "2.25"},
             Case{MakeAttribute(kStrokeWeightAttrBoss, 1.0 / 3), "0.333"},
             Case{MakeAttribute(kFillTintAttrBoss, 100.0), "100"},
             Case{MakeAttribute(kNonprintingAttrBoss, true), "On"},
             Case{MakeAttribute(kEndJoinAttrBoss, 2), "2"},
             Case{MakeAttribute(kFillSwatchAttrBoss, red), "R=255 G=0 B=0"},
             Case{MakeAttribute(kFillSwatchAttrBoss, none), "None"},
             Case{MakeAttribute(kCornerOption1AttrBoss, ClassID()), "None"},
             Case{MakeAttribute(kDashValuesAttrBoss, DashPattern{{3, 1.5}}), "3 1.5"},
         }) {
        SCOPED_TRACE(words);
        // A swatch attribute holds only a UID, so the workspace's boss is passed along to name the
        // document in which to find its colour.
        EXPECT_EQ(attribute->DescribeValue(workspace.FindBoss()).ToUTF8(), words);
    }
}
