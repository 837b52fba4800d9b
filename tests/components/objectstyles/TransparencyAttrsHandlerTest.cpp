/*
 * Exercises the object style handler for transparency settings on page items in a document.
 * Helpers build a style target from attributes and the categories it governs, paint items directly
 * and read single settings back, so that a test can compare an item before and after the handler
 * acts. The handler is looked up among the registered services while the fixture is constructed. A
 * model for comparison comes from the selection, which is set just before.
 */
#include "HeldAttributes.h"

#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;
using Categories = std::vector<CategoryID>;

constexpr VoRect kBox{0, 0, 10, 10};
constexpr CategoryID kShadow = kObjStylesXPPageItemObdsCategory;
constexpr CategoryID kInnerShadow = kObjStylesXPPageItemObisCategory;
constexpr CategoryID kFeather = kObjStylesXPPageItemObgfCategory;

// The shadow's setting is an int32_t and the inner shadow's a bool, so reads must ask for the
// matching type.
Attribute Shadow(int32_t kind) { return MakeAttribute(kXPObjectObdsAttrBoss, kind); }
Attribute InnerShadow(bool on) { return MakeAttribute(kXPObjectObisAttrBoss, on); }
/// A setting of the object's gradient feather, by its place after the switch: the third is an enumeration, the others
/// are reals.
Attribute Feather(int32_t offset, VoReal value) {
    // Relies on the settings following the switch in consecutive class IDs: Feather(4, 1.0) is the
    // switch's ID plus four.
    const ClassID setting(kXPObjectObgfAttrBoss.Get() + offset);
    return offset == 3 ? MakeAttribute(setting, static_cast<int32_t>(value)) : MakeAttribute(setting, value);
}

class TransparencyAttrsHandler : public SelectionFixture, protected HeldAttributes<IID_IXPOBJECTATTRIBUTELIST.Get()> {
protected:
    static InterfacePtr<IVoUnknown> Target(const AttributeBossList& attributes, const Categories& categories) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Hold(target, attributes, categories);
        return target;
    }

    // Bypasses the handler, so a test's starting state does not depend on the code under test. A
    // fatal failure returns from Paint alone and the test goes on.
    static void Paint(const UIDList& items, const AttributeBossList& attributes) {
        ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, items), kSuccess);
    }

    // An empty optional compares unequal to a plain value, so expecting false also demands that
    // the setting is present.
    template <class T>
    static std::optional<T> Value(const UIDRef& item, ClassID attributeClass) {
        return Query<IGraphicAttributeOwner>(item)->Get<T>(attributeClass);
    }

    static InterfacePtr<IVoUnknown> Model(const UIDList& items) {
        Select(items);
        return Suite<IVoUnknown>();
    }

    // The sequence object lives until the call returns, so the handler's commands fall inside one
    // named sequence.
    void Apply(const UIDList& items, const IVoUnknown* target, const Categories& cleared = {}) {
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        handler->SetStyleAttrsInUIDList(items, const_cast<IVoUnknown*>(target), workspace.FindBoss(), cleared);
    }

    // Matches by boss class, as the service ID alone may give several handlers. Null means that
    // none matched, which the first test asserts on.
    static InterfacePtr<IObjStylesAttrHandler> XPHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kXPObjStylesAttrsHandlerBoss) return found;
        }
        return nullptr;
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = XPHandler();
};

// The first five entries show four targets per effect, and ten content entries are expected for
// text, which agrees with 10 x 4 = 40. The lists are ordered differently: Obvg follows Obtc here,
// but Obds does for text. ElementsAre checks that order.
TEST_F(TransparencyAttrsHandler, HasFortyCategoriesAndTheContentOnesForTextFrames) {
    ASSERT_TRUE(handler);
    const Categories accepted = handler->GetAcceptedAttrCategories();
    ASSERT_EQ(accepted.size(), 40u);
    EXPECT_THAT(
        Categories(accepted.begin(), accepted.begin() + 5),
        ElementsAre(kObjStylesXPPageItemObtcCategory, kObjStylesXPFillObtcCategory, kObjStylesXPStrokeObtcCategory,
                    kObjStylesXPContentObtcCategory, kObjStylesXPPageItemObvgCategory));
    EXPECT_EQ(handler->GetGraphicDefaultsCategories(), accepted);
    EXPECT_THAT(
        handler->GetTextDefaultsCategories(),
        ElementsAre(kObjStylesXPContentObtcCategory, kObjStylesXPContentObdsCategory, kObjStylesXPContentObvgCategory,
                    kObjStylesXPContentObisCategory, kObjStylesXPContentObogCategory, kObjStylesXPContentObigCategory,
                    kObjStylesXPContentObbeCategory, kObjStylesXPContentObsaCategory, kObjStylesXPContentObdfCategory,
                    kObjStylesXPContentObgfCategory));

    const auto target = Target({}, {});
    handler->AddAcceptedCategories(target);
    EXPECT_EQ(Enabled(target)->GetCategories(), accepted) << "without the hidden category";
}

TEST_F(TransparencyAttrsHandler, ItemsReceiveOnlyTheSettingsThatChange) {
    const UIDRef item = Rectangle(kBox);
    Paint(item, {Shadow(1), InnerShadow(true)});
    const auto same = Target({Shadow(1), InnerShadow(true)}, {kShadow, kInnerShadow});
    ExpectNoChange([&] { Apply(item, same); });

    Apply(item, Target({Shadow(1), InnerShadow(false)}, {kShadow, kInnerShadow}));
    EXPECT_EQ(Value<bool>(item, kXPObjectObisAttrBoss), false);
    EXPECT_EQ(Value<int32_t>(item, kXPObjectObdsAttrBoss), 1);
}

// The first item already equals the style, so a difference worked out from it alone would be
// empty. That would leave the second, which was not painted, and the third, which lacks the inner
// shadow, as they were.
TEST_F(TransparencyAttrsHandler, WithEveryCategoryClearedEachItemIsComparedWithTheStyleByItsOwnSettings) {
    const UIDRef first = Rectangle(kBox), second = Rectangle(kBox), third = Rectangle(kBox);
    Paint(first, {Shadow(1), InnerShadow(true)});
    Paint(third, {Shadow(1)});
    // The items form one group, which takes one result built from the first item; each still changes as it differs.
    Apply({first, second, third}, Target({Shadow(1), InnerShadow(true)}, {kShadow, kInnerShadow}),
          handler->GetAcceptedAttrCategories());
    for (const UIDRef& item : {first, second, third}) {
        EXPECT_EQ(Value<bool>(item, kXPObjectObisAttrBoss), true);
        EXPECT_EQ(Value<int32_t>(item, kXPObjectObdsAttrBoss), 1);
    }
}

// The item differs from the style at offsets 3, 4 and 5 (1.0 against 0.0), yet has no override
// until offset 1 differs too. The description leaves out offsets 4, 5 and 8, so three of the
// style's six attributes remain: the switch and offsets 1 and 3.
TEST_F(TransparencyAttrsHandler, PartsOfAGradientFeatherAreNeitherOverridesNorDescribed) {
    const UIDRef item = Rectangle(kBox);
    const auto style = Target({MakeAttribute(kXPObjectObgfAttrBoss, true), Feather(1, 0.0), Feather(3, 0.0),
                               Feather(4, 0.0), Feather(5, 0.0), Feather(8, 0.0)},
                              {kFeather});
    Paint(item, {MakeAttribute(kXPObjectObgfAttrBoss, true), Feather(3, 1.0), Feather(4, 1.0), Feather(5, 1.0)});
    EXPECT_FALSE(handler->HasOverrides(Model(item), workspace.FindBoss(), style, nullptr));
    Paint(item, {Feather(1, 2.0)});
    EXPECT_TRUE(handler->HasOverrides(Model(item), workspace.FindBoss(), style, nullptr));

    CategoryNameMap names;
    const CategoryAttrMap described = handler->GetStyleDescription(style, workspace.FindBoss(), names);
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0].attributes.size(), 3u) << "the switch and the settings before the fourth";
    EXPECT_EQ(names, (CategoryNameMap{{kFeather, "kObjStylesXPPageItemObgfCategory"}}));
}

TEST_F(TransparencyAttrsHandler, IsMixedWhereTheItemsDifferInACategoryAskedFor) {
    const UIDRef first = Rectangle(kBox), second = Rectangle(kBox);
    Paint(first, {Shadow(1)});
    const auto model = Model({first, second});
    const Categories shadow{kShadow}, inner{kInnerShadow};
    EXPECT_TRUE(handler->IsSelectionMixed(model, model, &shadow));
    EXPECT_FALSE(handler->IsSelectionMixed(model, model, &inner));
    EXPECT_FALSE(handler->IsSelectionMixed(first.FindBoss(), nullptr, nullptr)) << "no suite";

    const auto target = Target({}, {});
    handler->FillStyleAttrsFromModel(model, target, workspace.FindBoss());
    // Passes for an absent setting as well as for a different value. The inner shadow, on which
    // the items agree, must be present as false although neither item was painted with it.
    EXPECT_NE(Attributes(target).Get<int32_t>(kXPObjectObdsAttrBoss), 1) << "mixed, so not the first item's";
    EXPECT_EQ(Attributes(target).Get<bool>(kXPObjectObisAttrBoss), false);
}

TEST_F(TransparencyAttrsHandler, BuiltInStylesResolveTheirDefaultSwatchInTheirDocument) {
    // Starts with the shadow at 1, so that finding 0 proves the default was written.
    const auto target = Target({Shadow(1)}, {});
    handler->SetGraphicFrameDefaults(target, workspace.FindBoss(), false);
    const AttributeBossList& attributes = Attributes(target);
    EXPECT_EQ(attributes.Get<int32_t>(kXPObjectObdsAttrBoss), 0) << "the shadow is off";
    EXPECT_EQ(attributes.Get<UID>(kXPObjectObdsColorAttrBoss), Utils<ISwatchUtils>()->GetBlackSwatchUID(database));
    EXPECT_EQ(attributes.Get<bool>(kXPContentObgfAttrBoss), false);
}

TEST_F(TransparencyAttrsHandler, ACopyInAnotherDocumentTakesThatDocumentsSwatch) {
    const UID red = Utils<ISwatchUtils>()->CreateColorSwatch(database, {1, 0, 0});
    IDataBase* other = Documents::New().database;
    UIDRef copy{other, kInvalidUID};
    InOneStep([&] {
        copy.uid = other->NewUID(kObjectStyleBoss);
        // An attribute that reads as no setting, before the swatch, does not keep the swatch in the source document.
        Hold(copy.FindBoss(),
             {Shadow(1), MakeAttribute(kFillTintAttrBoss, 50.0), MakeAttribute(kXPObjectObdsColorAttrBoss, red)},
             {kShadow});
        handler->ConvertUIDAttrs(other, copy.FindBoss(), QueryWorkspace(other), database);
    });
    // A UID has meaning only within its database, so the converted one is not compared with the
    // source's. Its colour is looked up in the destination instead.
    const UID converted = Attributes(copy.FindBoss()).Get<UID>(kXPObjectObdsColorAttrBoss).value();
    EXPECT_EQ(Utils<ISwatchUtils>()->GetColor({other, converted}), (RGBColor{1, 0, 0}));
    EXPECT_THAT(QueryPreferences<ISwatchList>(other)->GetSwatches(), testing::Contains(converted));
}

}  // namespace
