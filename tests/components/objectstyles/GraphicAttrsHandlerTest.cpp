/*
 * Checks the object-style handler for graphic attributes: which classes it takes, how it copies
 * and describes them, what it counts as an override, and how it applies a style to items, to the
 * defaults or to a child style. Attribute lists and enabled categories are put on transient
 * targets or stored styles, passed to the handler and compared afterwards. Most results hang on
 * two questions, whether a category is enabled and whether a value differs from the old style's. A
 * second fixture adds items with a recorded old style and a fill of their own. Swatches are
 * identifiers within one database, so styles and colours must come from the same one.
 */
#include "HeldAttributes.h"

#include <map>

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/ObjectModel.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CopyMode = IObjStylesAttrHandler::CopyMode;
using Categories = std::vector<CategoryID>;

constexpr VoRect kBox{0, 0, 10, 10};
constexpr RGBColor kRed{1, 0, 0};
constexpr RGBColor kBlue{0, 0, 1};
constexpr CategoryID kFill = kObjStylesObfcCategory;
constexpr CategoryID kStroke = kObjStylesObscCategory;
// Compared as a whole vector, so the order counts. The hidden graphic category is not among them;
// AddAcceptedCategories puts it in separately, at the end.
const Categories kAccepted{kFill, kStroke, kObjStylesObccCategory, kObjStylesObccCategory2,
                           kObjStylesGfxUndescribedCategory};

Attribute Fill(UID swatch) { return MakeAttribute(kFillSwatchAttrBoss, swatch); }
Attribute Weight(VoReal weight) { return MakeAttribute(kStrokeWeightAttrBoss, weight); }

// The template argument chooses the attribute list that the inherited helpers work on, here the
// graphic one. Hold, Attributes, Enabled and List come from the bases and not from this class.
class GraphicAttrsHandler : public SelectionFixture, protected HeldAttributes<IID_IGFXOBJECTATTRIBUTELIST.Get()> {
protected:
    // Two calls with one colour must give two different swatches; the test of "two named reds"
    // counts on it.
    UID Swatch(const RGBColor& color) const { return Utils<ISwatchUtils>()->CreateColorSwatch(database, color); }

    /// A colour of the same value that the document does not list.
    UID Unnamed(UID swatch) const {
        // Declared outside the step because the lambda fills it. The result is another swatch
        // object, and the override test expects two such objects to be compared by colour and not
        // by identifier.
        UID unnamed;
        InOneStep([&] { unnamed = Query<ISwatchRenderingData>(database, swatch)->GetSubstitute(100); });
        return unnamed;
    }

    // Without arguments this is an empty target that enables nothing, as the tests need when they
    // let the handler or the utilities fill it.
    static InterfacePtr<IVoUnknown> Target(const AttributeBossList& attributes = {},
                                           const Categories& categories = {}) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Hold(target, attributes, categories);
        return target;
    }

    // The categories have no default here, so each test says what its style enables. The object is
    // created and filled in one step, and its identifier has to be set before FindBoss can reach
    // it.
    UIDRef Style(const AttributeBossList& attributes, const Categories& categories) const {
        UIDRef style{database, kInvalidUID};
        InOneStep([&] {
            style.uid = database->NewUID(kObjectStyleBoss);
            Hold(style.FindBoss(), attributes, categories);
        });
        return style;
    }

    // A failed ASSERT in GoogleTest returns from this function only, and the test goes on with an
    // unpainted item. It also requires the function to return void.
    static void Paint(const UIDList& items, const AttributeBossList& attributes) {
        ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, items), kSuccess);
    }

    // Leaves the item's attributes alone, so painting and recording can be combined in whatever
    // way a test needs.
    static void SetAppliedStyle(const UIDRef& item, const UIDRef& style) {
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style); });
    }

    // An attribute that the item does not carry gives an empty optional, which compares unequal to
    // an expected value and so fails the check without throwing.
    template <class T>
    static std::optional<T> Value(const UIDRef& item, ClassID attributeClass) {
        return Query<IGraphicAttributeOwner>(item)->Get<T>(attributeClass);
    }

    /// The layout selection of the items.
    static InterfacePtr<IVoUnknown> Model(const UIDList& items) {
        Select(items);
        return Suite<IVoUnknown>();
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = QueryGraphicAttrHandler();
    // Reads `database` during construction, which works because base classes are built before
    // these members.
    const UID none = Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
    const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
};

TEST_F(GraphicAttrsHandler, TakesTheClassesOfItsCategoriesFromTheirAttributeInformation) {
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetAcceptedAttrCategories(), kAccepted);
    EXPECT_EQ(handler->GetGraphicDefaultsCategories(), kAccepted);
    EXPECT_THAT(handler->GetTextDefaultsCategories(), IsEmpty());

    // Starts from a value that is neither expected nor empty, so the first check proves that the
    // handler wrote to it.
    CategoryID category{7};
    handler->GetAttrCategory(kFillSwatchAttrBoss, category);
    EXPECT_EQ(category, kFill);
    handler->GetAttrCategory(kStrokeWeightAttrBoss, category);
    EXPECT_EQ(category, kStroke);
    // The variable still holds kStroke from the call before. A class that belongs to another
    // handler must reset it to the empty category, not leave it untouched.
    handler->GetAttrCategory(kFrameFittingTypeAttrBoss, category);
    EXPECT_EQ(category, CategoryID()) << "a class of another handler";

    const auto target = Target();
    handler->AddAcceptedCategories(target);
    // AddAcceptedCategories enables the accepted categories in their order and then the hidden
    // one.
    Categories expected = kAccepted;
    expected.push_back(kObjStylesGfxHiddenCategory);
    EXPECT_EQ(Enabled(target)->GetCategories(), expected);
}

TEST_F(GraphicAttrsHandler, AnAttributeThatNoStyleCarriesIsUnsupportedAndNoHandlerTakesIt) {
    // Collected by class so that single entries can be checked after the loop; `at` throws, and so
    // fails the test, if a class was never listed.
    std::map<ClassID, IObjectStyleAttrInfo::Category> listed;
    for (const auto& info : QueryServices<IObjectStyleAttrInfo>(kObjStylesAttrInfoService)) {
        const ClassID attributeClass = GetClass(info);
        listed[attributeClass] = info->GetCategory();
        if (attributeClass == kLayoutWidthAttrBoss) {
            EXPECT_EQ(info->GetAttrName(), VoString("Unsupported attribute"));
        }
        // Whatever else the host's attribute bosses answer, the module's provider lists them.
        const auto provider = std::ranges::find(ObjectModel::FindClass(attributeClass)->Rows(), IID_IZ3SERVICEPROVIDER,
                                                &BossClass::Row::iid);
        EXPECT_EQ(provider->implementation, kProcessGfxAttrsObjStylesServiceProviderImpl) << attributeClass.Get();
    }
    EXPECT_EQ(listed.at(kLayoutWidthAttrBoss).id, CategoryID());
    EXPECT_EQ(listed.at(kLayoutWidthAttrBoss).name, VoString());
    EXPECT_EQ(listed.at(kFillTintAttrBoss).id, kFill) << "the host's own information";

    // Asks each registered handler, not just the graphic one. The category starts out empty, so a
    // handler that claimed the class would show by writing to it.
    for (const auto& other : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
        CategoryID category{};
        other->GetAttrCategory(kLayoutWidthAttrBoss, category);
        EXPECT_EQ(category, CategoryID()) << GetClass(other).Get();
    }
}

// The source has red and weight 3, the target blue and weight 1, and both enable only the fill.
// kSourceEnabled then brings just the fill, giving red and 1. kDestinationDisabled brings just
// what the target leaves off, giving blue and 3.
TEST_F(GraphicAttrsHandler, CopiesByMode) {
    const UID red = Swatch(kRed), blue = Swatch(kBlue);
    const UIDRef style = Style({Fill(red), Weight(3)}, {kFill});
    struct Case {
        CopyMode mode;
        AttributeBossList expected;
    };
    for (const auto& [mode, expected] : {
             Case{CopyMode::kReplaceAll, {Fill(red), Weight(3)}},
             Case{CopyMode::kSourceEnabled, {Fill(red), Weight(1)}},
             Case{CopyMode::kDestinationDisabled, {Fill(blue), Weight(3)}},
         }) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto target = Target({Fill(blue), Weight(1)}, {kFill});
        handler->CopyStyleAttrsToTarget(style, target, mode);
        EXPECT_EQ(Attributes(target), expected);

        // Back the other way, with source and destination swapped.
        const UIDRef copy = Style({Fill(blue), Weight(1)}, {kFill});
        // The style is now the destination and the target the source. With the same values on each
        // side, one expected list serves both directions.
        InOneStep([&] { handler->CopyTargetAttrsToStyle(copy, Target({Fill(red), Weight(3)}, {kFill}), mode); });
        EXPECT_EQ(Attributes(copy.FindBoss()), expected);
    }
}

// Both routes onto the same list are refused with an assertion: naming one style as source and
// destination, and passing the style's own boss as the target. Nothing in the database may change,
// and both attributes are still there.
TEST_F(GraphicAttrsHandler, AStyleIsNeverCopiedOntoItself) {
    const UIDRef style = Style({Fill(Swatch(kRed)), Weight(3)}, {kFill});
    ExpectNoChange([&] {
        handler->CopyStyleAttrsToStyle(workspace.FindBoss(), style.uid, workspace.FindBoss(), style.uid);
        ExpectAssertion("iTargetStyleAttributes != iSourceStyleAttributes");
        handler->CopyTargetAttrsToStyle(style, style.FindBoss(), CopyMode::kReplaceAll);
        ExpectAssertion("iStyleAttributes != iSourceAttributes");
    });
    EXPECT_EQ(Attributes(style.FindBoss()).CountBosses(), 2);
}

TEST_F(GraphicAttrsHandler, CopiesBetweenStylesWhateverTheyEnable) {
    const UID red = Swatch(kRed);
    // Enables nothing at all, and its values are copied nevertheless; these two operations do not
    // look at categories.
    const UIDRef source = Style({Fill(red), Weight(3)}, {});
    // Two equal styles, because one is overwritten and the other only completed. The first loses
    // its tint of 50 and its weight of 1. The second keeps both and gains the fill, the one
    // attribute it lacked.
    const UIDRef replaced = Style({Weight(1), MakeAttribute(kFillTintAttrBoss, 50.0)}, {kStroke});
    const UIDRef added = Style({Weight(1), MakeAttribute(kFillTintAttrBoss, 50.0)}, {kStroke});
    InOneStep([&] {
        handler->CopyStyleAttrsToStyle(workspace.FindBoss(), source.uid, workspace.FindBoss(), replaced.uid);
        handler->AddMissingStyleAttrs(source.FindBoss(), workspace.FindBoss(), added.uid);
    });
    EXPECT_EQ(Attributes(replaced.FindBoss()), (AttributeBossList{Fill(red), Weight(3)}));
    EXPECT_EQ(Attributes(added.FindBoss()),
              (AttributeBossList{Weight(1), MakeAttribute(kFillTintAttrBoss, 50.0), Fill(red)}));
}

// The weight stays although the style enables no category, so ownership is decided by the
// attribute's class. The frame fitting type belongs to another handler and goes.
TEST_F(GraphicAttrsHandler, RemovesWhatIsNotItsOwn) {
    const UIDRef style = Style({Weight(2), MakeAttribute(kFrameFittingTypeAttrBoss, 1)}, {});
    InOneStep([&] { handler->RemoveForeignAttrs(style); });
    EXPECT_EQ(Attributes(style.FindBoss()), AttributeBossList{Weight(2)});
}

TEST_F(GraphicAttrsHandler, BuiltInStylesStartFromTheDefaults) {
    struct Case {
        const char* style;
        VoReal defaultWeight;
        FeatureSet features;
        UID stroke;
        VoReal weight;
    };
    for (const auto& [style, defaultWeight, features, stroke, weight] : {
             // For "[None]" one default weight per feature set turns into 0: about 1 under kRoman,
             // and 0.2834645669291339 under kFrameGrid. Other weights are kept, so 2 stays 2 in
             // the first set and 1 stays 1 in the second. The tiny excess in the first case shows
             // that the comparison allows for rounding.
             Case{"[None]", 1.0000000001, FeatureSet::kRoman, none, 0},
             Case{"[None]", 2, FeatureSet::kRoman, none, 2},
             Case{"[None]", 1, FeatureSet::kFrameGrid, none, 1},
             Case{"[None]", 0.2834645669291339, FeatureSet::kFrameGrid, none, 0},
             Case{"[Normal Graphics Frame]", 1, FeatureSet::kRoman, black, 1},
             Case{"[Normal Text Frame]", 1, FeatureSet::kRoman, none, 0},
             Case{"[Normal Grid]", 3, FeatureSet::kRoman, none, 3},
         }) {
        SCOPED_TRACE(testing::Message() << style << ' ' << defaultWeight);
        // Set anew for each case, before the handler runs, since the weight that becomes 0 depends
        // on the feature set.
        WLocaleSetting::SetLocale({.features = features});
        // Painting the workspace changes the defaults from which the built-in styles start. The
        // tint of 40 is there to be recognised in the result.
        Paint(workspace, {Weight(defaultWeight), MakeAttribute(kFillTintAttrBoss, 40.0)});
        const auto target = Target({MakeAttribute(kFrameFittingTypeAttrBoss, 1)}, {});
        const std::string name = style;
        if (name == "[Normal Text Frame]") {
            handler->SetTextFrameDefaults(target, workspace.FindBoss());
        } else if (name == "[Normal Grid]") {
            handler->SetFrameGridDefaults(target, workspace.FindBoss());
        } else {
            // The last argument tells "[None]" apart from the normal graphics frame; both go
            // through this one method.
            handler->SetGraphicFrameDefaults(target, workspace.FindBoss(), name == "[None]");
        }
        const AttributeBossList& attributes = Attributes(target);
        EXPECT_EQ(attributes.Get<UID>(kStrokeSwatchAttrBoss), stroke);
        EXPECT_EQ(attributes.Get<UID>(kFillSwatchAttrBoss), none);
        EXPECT_EQ(attributes.Get<UID>(kGapSwatchAttrBoss), none);
        EXPECT_EQ(attributes.Get<VoReal>(kStrokeWeightAttrBoss), weight);
        EXPECT_EQ(attributes.Get<VoReal>(kFillTintAttrBoss), 40.0) << "a default";
        EXPECT_EQ(attributes.Get<VoReal>(kCornerRadius1AttrBoss), 12.0) << "an initial value";
        EXPECT_FALSE(attributes.ContainsAttribute(kFrameFittingTypeAttrBoss)) << "cleared first";
        EXPECT_TRUE(Enabled(target)->HasCategory(kObjStylesGfxHiddenCategory));
    }
}

// Of three attributes only the fill is described. The weight's category is not enabled, and the
// nonprinting flag lies in a category that is enabled but has no description.
TEST_F(GraphicAttrsHandler, DescribesOnlyWhatTheStyleEnables) {
    const UIDRef style = Style({Fill(Swatch(kRed)), Weight(2), MakeAttribute(kNonprintingAttrBoss, true)},
                               {kFill, kObjStylesGfxUndescribedCategory});
    // The stale stroke entry must be gone afterwards: the handler replaces the map. The style
    // further down that enables nothing even leaves it empty.
    CategoryNameMap names{{kStroke, "left over"}};
    const CategoryAttrMap described = handler->GetStyleDescription(style.FindBoss(), workspace.FindBoss(), names);
    EXPECT_EQ(described, (CategoryAttrMap{{kFill, {{"Fill Color", VoString::FromUTF8("R=255 G=0 B=0")}}}}));
    EXPECT_EQ(names, (CategoryNameMap{{kFill, "Fill"}}));

    const UIDRef nothing = Style({Fill(Swatch(kRed))}, {});
    EXPECT_THAT(handler->GetStyleDescription(nothing.FindBoss(), workspace.FindBoss(), names), IsEmpty());
    EXPECT_THAT(names, IsEmpty());
}

TEST_F(GraphicAttrsHandler, AnOverrideIsAValueThatDiffersFromTheStyleInAnEnabledCategoryAskedFor) {
    const UID red = Swatch(kRed), otherRed = Swatch(kRed), blue = Swatch(kBlue);
    const UIDRef item = Rectangle(kBox);
    struct Case {
        const char* what;
        AttributeBossList itemAttributes, styleAttributes;
        Categories enabled;
        // No value stands for a null pointer, which asks about all categories. An empty list is
        // something else: it asks about none, so even a different fill is no override.
        std::optional<Categories> asked;
        bool hasOverrides;
    };
    for (const auto& [what, itemAttributes, styleAttributes, enabled, asked, hasOverrides] : {
             Case{"another fill", {Fill(red)}, {Fill(blue)}, {kFill}, std::nullopt, true},
             Case{"the same fill", {Fill(red)}, {Fill(red)}, {kFill}, std::nullopt, false},
             Case{"only the fill asked", {Fill(red)}, {Fill(blue)}, {kFill, kStroke}, Categories{kFill}, true},
             Case{"only the stroke asked", {Fill(red)}, {Fill(blue)}, {kFill, kStroke}, Categories{kStroke}, false},
             Case{"nothing asked", {Fill(red)}, {Fill(blue)}, {kFill}, Categories{}, false},
             Case{"fill not enabled", {Fill(red)}, {Fill(blue)}, {kStroke}, std::nullopt, false},
             Case{"two named reds", {Fill(red)}, {Fill(otherRed)}, {kFill}, std::nullopt, true},
             Case{"two unnamed reds", {Fill(Unnamed(red))}, {Fill(Unnamed(otherRed))}, {kFill}, std::nullopt, false},
             Case{"a gradient angle",
                  {Fill(red), MakeAttribute(kGradientFillAngleAttrBoss, 30.0)},
                  {Fill(red), MakeAttribute(kGradientFillAngleAttrBoss, 0.0)},
                  {kFill},
                  std::nullopt,
                  false},
         }) {
        SCOPED_TRACE(what);
        // One item serves all cases, so each of them begins by painting over the fill that the
        // previous one left.
        Paint(item, itemAttributes);
        const UIDRef style = Style(styleAttributes, enabled);
        const auto model = Model(item);
        const Categories* categories = asked ? &*asked : nullptr;
        EXPECT_EQ(handler->HasOverrides(model, workspace.FindBoss(), style.FindBoss(), categories), hasOverrides);
        CategoryNameMap names;
        const CategoryAttrMap described =
            handler->GetOverridesDescription(model, workspace.FindBoss(), style.FindBoss(), categories, names);
        // The description must agree with the plain yes or no answer: it has entries exactly when
        // there are overrides.
        EXPECT_EQ(described.empty(), !hasOverrides);
    }
}

TEST_F(GraphicAttrsHandler, TheSessionsDefaultsCompareTheirColoursToo) {
    const auto sessionWorkspace = QuerySession<ISession>()->QueryWorkspace();
    // This workspace has a database of its own. The fixture's Swatch and Style work in the
    // document's, so swatches and style are made by hand here.
    IDataBase* sessionData = GetDataBase(sessionWorkspace);
    const Utils<ISwatchUtils> swatches;
    const UID red = swatches->CreateColorSwatch(sessionData, kRed),
              otherRed = swatches->CreateColorSwatch(sessionData, kRed);
    UIDRef style{sessionData, kInvalidUID};
    InOneStep([&] {
        const UID unnamed = Query<ISwatchRenderingData>(sessionData, red)->GetSubstitute(100);
        const UID otherUnnamed = Query<ISwatchRenderingData>(sessionData, otherRed)->GetSubstitute(100);
        ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes({Fill(unnamed)}, GetUIDRef(sessionWorkspace)),
                  kSuccess);
        style.uid = sessionData->NewUID(kObjectStyleBoss);
        Hold(style.FindBoss(), {Fill(otherUnnamed)}, {kFill});
    });
    // The two fills are different objects of one colour. They count as equal only if their colours
    // are looked up in the session's database, where both of them live.
    EXPECT_FALSE(handler->HasOverrides(sessionWorkspace, sessionWorkspace, style.FindBoss(), nullptr));
}

// The fills differ and the weights are both 2, so the answer depends on the categories asked
// about. A null list asks about all of them, and one differing category is then enough.
TEST_F(GraphicAttrsHandler, ASelectionIsMixedInACategoryOfTwoValues) {
    const UIDRef first = Rectangle(kBox), second = Rectangle(kBox);
    Paint(first, {Fill(Swatch(kRed)), Weight(2)});
    Paint(second, {Fill(Swatch(kBlue)), Weight(2)});
    const auto model = Model({first, second});
    const Categories fill{kFill}, stroke{kStroke};
    EXPECT_TRUE(handler->IsSelectionMixed(model, model, &fill));
    EXPECT_FALSE(handler->IsSelectionMixed(model, model, &stroke));
    EXPECT_TRUE(handler->IsSelectionMixed(model, model, nullptr));
}

// Adds items that already have a history: an old style, its values, and a change made on top of
// them.
class ApplyingToItems : public GraphicAttrsHandler {
protected:
    /// An item that had `oldStyle` applied, and then a fill of its own.
    UIDRef Overridden(const UIDRef& oldStyle, UID ownFill) {
        const UIDRef item = Rectangle(kBox);
        // The order matters. The old style's values go on first and the item's own fill over them;
        // the other way round the style would wipe out the override.
        Paint(item, Attributes(oldStyle.FindBoss()));
        Paint(item, {Fill(ownFill)});
        SetAppliedStyle(item, oldStyle);
        return item;
    }

    void Apply(const UIDList& items, const IVoUnknown* target, const Categories& clear) {
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            handler->SetStyleAttrsInUIDList(items, const_cast<IVoUnknown*>(target), workspace.FindBoss(), clear);
        });
    }

    const UID red = Swatch(kRed), green = Swatch({0, 1, 0}), blue = Swatch(kBlue);
};

// Goes through the utilities instead of the handler and makes the whole round: selection to
// target, target to style, style to a fresh target, and from there to two items of different
// shape.
TEST_F(ApplyingToItems, AStyleMadeFromAnItemGivesOthersItsFillStrokeGapAndCorners) {
    const UIDRef model = Rectangle(kBox);
    Paint(model,
          {Fill(red), Weight(3), MakeAttribute(kGapSwatchAttrBoss, blue),
           MakeAttribute(kCornerOption1AttrBoss, kRoundedCornerBoss), MakeAttribute(kCornerRadius1AttrBoss, 6.0)});
    const Utils<IObjectStylesUtils> utils;
    UIDRef style{database, kInvalidUID};
    InOneStep([&] {
        style.uid = database->NewUID(kObjectStyleBoss);
        const auto made = Target();
        utils->FillTargetFromModel(Model(model), made, workspace.FindBoss(), true);
        utils->StoreTargetInStyle(style, made, CopyMode::kReplaceAll);
    });

    const UIDRef first = Rectangle(kBox), second = Oval(kBox);
    // A new target, so what reaches the items must have been stored in the style and not left over
    // from making it.
    const auto target = Target();
    utils->FillTargetFromStyle(style, target, kInvalidUID);
    ExpectUndoable([&] {
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        utils->ApplyStyleAttrsToItems({first, second}, target, workspace.FindBoss(), {});
    });
    for (const UIDRef item : {first, second}) {
        EXPECT_EQ(Value<UID>(item, kFillSwatchAttrBoss), red);
        EXPECT_EQ(Value<VoReal>(item, kStrokeWeightAttrBoss), 3.0);
        EXPECT_EQ(Value<UID>(item, kGapSwatchAttrBoss), blue);
        EXPECT_EQ(Value<ClassID>(item, kCornerOption1AttrBoss), kRoundedCornerBoss);
        EXPECT_EQ(Value<VoReal>(item, kCornerRadius1AttrBoss), 6.0);
    }
}

// With no old style there is nothing to compare against, so the enabled categories are written as
// they are. The tint comes along because it belongs to the fill, and the weight of 3 does not,
// since the stroke is off.
TEST_F(ApplyingToItems, AnItemWithoutAStyleTakesWhatTheTargetEnables) {
    const UIDRef item = Rectangle(kBox);
    Apply(item, Target({Fill(red), Weight(3), MakeAttribute(kFillTintAttrBoss, 40.0)}, {kFill}), {});
    EXPECT_EQ(Value<UID>(item, kFillSwatchAttrBoss), red);
    EXPECT_EQ(Value<VoReal>(item, kFillTintAttrBoss), 40.0);
    EXPECT_EQ(Value<VoReal>(item, kStrokeWeightAttrBoss), 0.0) << "the stroke is not enabled";
}

// The items are green where the old style is blue, so the fill is an override and stays green.
// Their weight of 1 equals the old style's, so it becomes 4 in each case. The fill turns red only
// when all accepted categories are cleared; clearing just the last two changes nothing here.
TEST_F(ApplyingToItems, AnItemKeepsItsOverridesUnlessAllItsCategoriesAreCleared) {
    const UIDRef oldStyle = Style({Fill(blue), Weight(1)}, {kFill, kStroke});
    const auto target = Target({Fill(red), Weight(4)}, {kFill, kStroke});
    struct Case {
        const char* what;
        Categories clear;
        UID fill;
    };
    for (const auto& [what, clear, fill] : {
             Case{"nothing cleared", {}, green},
             Case{"only the last categories cleared",
                  {kObjStylesObccCategory2, kObjStylesGfxUndescribedCategory},
                  green},
             Case{"all cleared", kAccepted, red},
         }) {
        SCOPED_TRACE(what);
        const UIDRef first = Overridden(oldStyle, green), second = Overridden(oldStyle, green);
        Apply({first, second}, target, clear);
        for (const UIDRef item : {first, second}) {
            EXPECT_EQ(Value<UID>(item, kFillSwatchAttrBoss), fill);
            EXPECT_EQ(Value<VoReal>(item, kStrokeWeightAttrBoss), 4.0) << "not overridden";
        }
    }
}

// Each item has its own old style, and the graphic and transparency handlers must both judge it by
// that one. The fill and the inner shadow, which live in two separate lists, have to give the same
// verdict for each item.
TEST_F(ApplyingToItems, EveryHandlerOfOneApplyKeepsWhatEachItemChangedAfterItsOwnOldStyle) {
    using Transparency = HeldAttributes<IID_IXPOBJECTATTRIBUTELIST.Get()>;
    constexpr CategoryID kInnerShadow = kObjStylesXPPageItemObisCategory;
    const auto innerShadow = [](bool on) { return MakeAttribute(kXPObjectObisAttrBoss, on); };
    // Style fills only the graphic list, so the shadow setting is written to the transparency list
    // in a further step. The style reference is passed through to allow nesting the calls.
    const auto withInnerShadow = [&](const UIDRef& style, bool on) {
        InOneStep([&] { Transparency::List(style.FindBoss())->ApplyAttributes({innerShadow(on)}); });
        return style;
    };
    const UIDRef protecting = withInnerShadow(Style({Fill(blue)}, {kFill, kInnerShadow}), false);
    // Enables neither the fill nor the shadow, so an item's differences from it are not protected.
    const UIDRef open = withInnerShadow(Style({Fill(blue)}, {kStroke}), false);
    const UIDRef applying = withInnerShadow(Style({Fill(red)}, {kFill, kInnerShadow}), false);
    const AttributeBossList own{Fill(green), innerShadow(true)};
    const auto item = [&](const UIDRef& oldStyle) {
        const UIDRef made = Rectangle(kBox);
        Paint(made, own);
        SetAppliedStyle(made, oldStyle);
        return made;
    };
    // The first two are alike, so that the handlers meet rows of more than one item.
    const UIDList items{item(protecting), item(protecting), item(open), item(protecting)};

    const Utils<IObjectStylesUtils> utils;
    const auto apply = [&] {
        const auto target = Target();
        utils->FillTargetFromStyle(applying, target, kInvalidUID);
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            utils->ApplyStyleAttrsToItems(items, target, workspace.FindBoss(), {});
        });
    };
    apply();
    for (int32_t index = 0; index < items.Length(); ++index) {
        SCOPED_TRACE(index);
        // Only the third item has the style that protects nothing. It becomes red without a
        // shadow, while the others stay green with theirs.
        const bool keeps = index != 2;
        EXPECT_EQ(Value<UID>(items.GetRef(index), kFillSwatchAttrBoss), keeps ? green : red);
        EXPECT_EQ(Value<bool>(items.GetRef(index), kXPObjectObisAttrBoss), keeps);
    }

    // A later apply to the same list reads the items afresh: now none of their old styles protects anything.
    for (const UIDRef each : items) SetAppliedStyle(each, open);
    apply();
    for (const UIDRef each : items) {
        EXPECT_EQ(Value<UID>(each, kFillSwatchAttrBoss), red);
        EXPECT_EQ(Value<bool>(each, kXPObjectObisAttrBoss), false);
    }
}

// The item's green differs from the old style's blue, but that style did not enable the fill. The
// difference is no override, and red replaces it.
TEST_F(ApplyingToItems, AnItemTakesWhatItsOldStyleDidNotEnable) {
    const UIDRef oldStyle = Style({Fill(blue), Weight(1)}, {kStroke});
    const UIDRef item = Overridden(oldStyle, green);
    Apply(item, Target({Fill(red)}, {kFill}), {});
    EXPECT_EQ(Value<UID>(item, kFillSwatchAttrBoss), red);
}

TEST_F(ApplyingToItems, AGradientAngleGoesOnlyWithAGradientSwatch) {
    const UIDRef oldStyle = Style({Fill(blue), MakeAttribute(kGradientFillAngleAttrBoss, 0.0)}, {kFill});
    // The item's fill and angle both equal the old style's, so nothing is protected as an
    // override. The angle of 45 is held back only because the incoming swatch is not a gradient.
    const UIDRef item = Overridden(oldStyle, blue);
    Apply(item, Target({Fill(red), MakeAttribute(kGradientFillAngleAttrBoss, 45.0)}, {kFill}), {});
    EXPECT_EQ(Value<UID>(item, kFillSwatchAttrBoss), red);
    EXPECT_EQ(Value<VoReal>(item, kGradientFillAngleAttrBoss), 0.0) << "red is no gradient";
}

TEST_F(ApplyingToItems, ASwatchThatIsNoObjectIsReportedAndSkipped) {
    const UIDRef item = Rectangle(kBox);
    Paint(item, {Fill(blue)});
    // An identifier that no object in the document answers to. The handler asserts, leaves the
    // blue fill in place and carries on with the weight.
    const UID dead(999999);
    Apply(item, Target({Fill(dead), Weight(3)}, {kFill, kStroke}), {});
    ExpectAssertion("swatch != nil");
    EXPECT_EQ(Value<UID>(item, kFillSwatchAttrBoss), blue);
    EXPECT_EQ(Value<VoReal>(item, kStrokeWeightAttrBoss), 3.0) << "the rest of the style";

    // Nor does it count as the same colour as anything.
    EXPECT_TRUE(handler->HasOverrides(Model(item), workspace.FindBoss(), Target({Fill(dead)}, {kFill}), nullptr));
    ExpectAssertion("swatch != nil");
}

// The child's green differs from the old parent's blue and stays, unless the old parent is
// ignored. Its weight of 1 equals the old parent's, so it becomes 4 in both passes.
TEST_F(GraphicAttrsHandler, AChildFollowsItsParentExceptWhereItDiffers) {
    const UID red = Swatch(kRed), green = Swatch({0, 1, 0}), blue = Swatch(kBlue);
    const auto oldParent = Target({Fill(blue), Weight(1)}, {kFill, kStroke});
    const auto newParent = Target({Fill(red), Weight(4)}, {kFill, kStroke});
    for (const bool ignoreOld : {false, true}) {
        SCOPED_TRACE(ignoreOld);
        const auto child = Target({Fill(green), Weight(1)}, {kFill, kStroke});
        handler->FillStyleAttrsForApply(child, newParent, oldParent, ignoreOld);
        EXPECT_EQ(Attributes(child), (AttributeBossList{Fill(ignoreOld ? red : green), Weight(4)}));
    }
}

TEST_F(GraphicAttrsHandler, ACopyInAnotherDocumentTakesThatDocumentsSwatchesAndStrokeStyles) {
    const UID red = Swatch(kRed);
    // The stroke type is looked up through the document's own stroke style list. The expected
    // value at the end is therefore asked of the other document's list, not compared with this
    // one.
    const StrokeType dashed = QueryPreferences<IStrokeStyleList>(database)->GetStrokeType(kDashedStrokeBoss);
    IDataBase* other = Documents::New().database;
    UIDRef copy{other, kInvalidUID};
    InOneStep([&] {
        copy.uid = other->NewUID(kObjectStyleBoss);
        // At this point the copy lies in the new document but still holds a swatch and a stroke
        // type of the first. ConvertUIDAttrs gets the first database as its last argument, to look
        // up what they meant there.
        Hold(copy.FindBoss(), {Fill(red), MakeAttribute(kGraphicStyleStrokeLineImplAttrBoss, dashed)}, {kFill});
        handler->ConvertUIDAttrs(other, copy.FindBoss(), QueryWorkspace(other), database);
    });
    const AttributeBossList& converted = Attributes(copy.FindBoss());
    // Calling `value` throws if the conversion dropped the fill. The identifier found is valid in
    // the other document, has the same red, and must also be in that document's swatch list.
    const UID fill = converted.Get<UID>(kFillSwatchAttrBoss).value();
    EXPECT_EQ(Utils<ISwatchUtils>()->GetColor({other, fill}), kRed);
    EXPECT_THAT(QueryPreferences<ISwatchList>(other)->GetSwatches(), testing::Contains(fill));
    EXPECT_EQ(converted.Get<StrokeType>(kGraphicStyleStrokeLineImplAttrBoss),
              QueryPreferences<IStrokeStyleList>(other)->GetStrokeType(kDashedStrokeBoss));
}

TEST_F(GraphicAttrsHandler, AStyleFromASelectionTakesItsValues) {
    const UIDRef item = Rectangle(kBox);
    const UID red = Swatch(kRed);
    Paint(item, {Fill(red), Weight(2.5)});
    // Carries an attribute of another handler, to show that filling from a selection clears the
    // target first.
    const auto target = Target({MakeAttribute(kFrameFittingTypeAttrBoss, 1)}, {});
    handler->FillStyleAttrsFromModel(Model(item), target, workspace.FindBoss());
    const AttributeBossList& attributes = Attributes(target);
    EXPECT_EQ(attributes.Get<UID>(kFillSwatchAttrBoss), red);
    EXPECT_EQ(attributes.Get<VoReal>(kStrokeWeightAttrBoss), 2.5);
    EXPECT_FALSE(attributes.ContainsAttribute(kFrameFittingTypeAttrBoss));

    // What a selection mixes comes from the style that it shows, here none, so from "[None]".
    const UID green = Swatch({0, 1, 0});
    const UIDRef other = Rectangle(kBox);
    Paint(other, {Fill(Swatch(kBlue)), Weight(2.5)});
    const UIDRef root{database, Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER)->GetRootStyleUID()};
    // Gives the root style a colour that neither item has. With red and blue selected together the
    // fill is mixed and comes out green, while the weight of 2.5, shared by both, is taken from
    // the items.
    InOneStep([&] { List(root.FindBoss())->ApplyAttribute(Fill(green), kFillSwatchAttrBoss); });
    handler->FillStyleAttrsFromModel(Model({item, other}), target, workspace.FindBoss());
    // `attributes` refers to the target's own list, so it shows the second fill without being
    // fetched again.
    EXPECT_EQ(attributes.Get<UID>(kFillSwatchAttrBoss), green);
    EXPECT_EQ(attributes.Get<VoReal>(kStrokeWeightAttrBoss), 2.5);
}

TEST_F(GraphicAttrsHandler, TheDefaultsTakeTheTarget) {
    const UID red = Swatch(kRed);
    // The defaults show the default style, which every workspace has once it has its styles.
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    // Has to come before the apply, because applying to the defaults looks at the style that they
    // show. The root style is used since it is at hand in the new document.
    InOneStep([&] { styles->SetDefaultStyleUID(styles->GetRootStyleUID()); });
    ExpectUndoable([&] {
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        handler->SetStyleAttrsInDefaultSelection(Target({Fill(red), Weight(3)}, {kFill, kStroke}), workspace.FindBoss(),
                                                 {});
    });
    // The values are read from the workspace itself: applying to the defaults changes its
    // attributes, and no page item is involved.
    EXPECT_EQ(Value<UID>(workspace, kFillSwatchAttrBoss), red);
    EXPECT_EQ(Value<VoReal>(workspace, kStrokeWeightAttrBoss), 3.0);
}

}  // namespace
