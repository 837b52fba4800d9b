#include <chrono>
#include <iostream>

#include "host/attributes/Attribute.h"
#include "host/attributes/IGraphicAttributeSuite.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "support/SelectionFixture.h"

namespace {

/// What a panel of styles shows of a selection, asked of a selection that it has not seen yet.
class SuiteSpeed : public SelectionFixture {
protected:
    /// Items of a style, which they follow in every attribute: every handler then looks at every category.
    UIDList StyledItems(int32_t count) {
        UIDList items(database);
        InOneStep([&] {
            for (int32_t n = 0; n < count; ++n) items.Append(Rectangle({0, 0, 10, 10}));
        });
        const auto ws = InterfacePtr<IVoUnknown>(workspace.FindBoss());
        if (!style_) {
            const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
            utils->EnableAllCategories(target);
            utils->FillTargetWithGraphicFrameDefaults(ws, target, false);
            Query<IObjectAttributeList>(target, IID_IGFXOBJECTATTRIBUTELIST)
                ->ApplyAttribute(MakeAttribute(kStrokeWeightAttrBoss, VoReal(3)), kStrokeWeightAttrBoss);
            EXPECT_EQ(facade->NewObjectStyle(target, ws, VoString(u"Panel"), Styles()->GetRootStyleUID(), false,
                                             kVirtualNullKey, 0, kInvalidUID, -1),
                      kSuccess);
            style_ = Styles()->FindByName(VoString(u"Panel"));
        }
        EXPECT_EQ(facade->ApplyObjectStyle(items, ws, style_, {}, false), kSuccess);
        return items;
    }

    /// Seconds a selected item for the names, mixed state, overrides and clear state of a new selection.
    static double SecondsAnItemToShow(const UIDList& items) {
        Select(items);
        const auto start = std::chrono::steady_clock::now();
        const auto suite = Utils<IActiveSelectionUtils>()->QuerySuite<IObjectStylesSuite>();
        std::vector<VoString> names;
        suite->GetAppliedObjectStyleNames(names);
        EXPECT_EQ(names.size(), 1u);
        EXPECT_FALSE(suite->IsSelectionMixed());
        EXPECT_FALSE(suite->HasObjectStyleOverrides());
        suite->CanClearAttributesNotDefinedInStyle();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / items.Length();
    }

    /// Seconds a selected item for the values of one attribute class of a new selection: one look at every item.
    static double SecondsAnItemForOneClass(const UIDList& items) {
        SelectNothing();
        Select(items);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Suite<IGraphicAttributeSuite>()->CountValues(kStrokeWeightAttrBoss), 1);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / items.Length();
    }

    InterfacePtr<IStyleGroupManager> Styles() const { return Query<IStyleGroupManager>(workspace); }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    UID style_;
};

TEST_F(SuiteSpeed, TheSelectionsValuesFollowItsItemsAndTheirAttributes) {
    UIDList items(database);
    for (int n = 0; n < 3; ++n) items.Append(Rectangle({0, 0, 10, 10}));
    const auto weight = [](const Attribute& attribute) { return std::get<VoReal>(attribute->GetValue()); };
    const auto paint = [&](const UIDRef& item, const Attribute& attribute) {
        AttributeBossList attributes;
        attributes.ApplyAttribute(attribute);
        InOneStep([&] { Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, UIDList(item)); });
    };
    Select(items);
    const auto suite = Suite<IGraphicAttributeSuite>();
    EXPECT_EQ(suite->CountValues(kStrokeWeightAttrBoss), 1);
    const VoReal standard = weight(suite->QueryAttribute(kStrokeWeightAttrBoss));

    paint(items.GetRef(1), MakeAttribute(kStrokeWeightAttrBoss, VoReal(5)));
    EXPECT_EQ(suite->CountValues(kStrokeWeightAttrBoss), 2);
    EXPECT_EQ(weight(suite->QueryAttribute(kStrokeWeightAttrBoss)), standard) << "the first item's";
    Select(UIDList(items.GetRef(1)));
    EXPECT_EQ(Suite<IGraphicAttributeSuite>()->CountValues(kStrokeWeightAttrBoss), 1);
    EXPECT_EQ(weight(Suite<IGraphicAttributeSuite>()->QueryAttribute(kStrokeWeightAttrBoss)), 5);
    Undo();
    EXPECT_EQ(weight(Suite<IGraphicAttributeSuite>()->QueryAttribute(kStrokeWeightAttrBoss)), standard);

    // A class that items have only once applied: the first item that has it gives the value.
    Select(items);
    EXPECT_EQ(suite->CountValues(kFrameFittingTypeAttrBoss), 0);
    EXPECT_EQ(suite->QueryAttribute(kFrameFittingTypeAttrBoss), nullptr);
    paint(items.GetRef(2), MakeAttribute(kFrameFittingTypeAttrBoss, 1));
    EXPECT_EQ(suite->CountValues(kFrameFittingTypeAttrBoss), 1);
    EXPECT_NE(suite->QueryAttribute(kFrameFittingTypeAttrBoss), nullptr);
}

TEST_F(SuiteSpeed, TheStateOfAStyleOverASelectionCostsTheSameForEveryItem) {
    const double few = SecondsAnItemToShow(StyledItems(1'000));
    const UIDList items = StyledItems(10'000);
    const double many = SecondsAnItemToShow(items);
    const double most = SecondsAnItemToShow(StyledItems(20'000));
    const double onePass = SecondsAnItemForOneClass(items);
    std::cout << "[ figures  ] us an item: " << few * 1e6 << " at 1,000, " << many * 1e6 << " at 10,000, " << most * 1e6
              << " at 20,000; one class " << onePass * 1e6 << " at 10,000\n";
    EXPECT_LT(most / few, 4) << "the cost of an item grows with the selection";
    // The handlers ask for hundreds of classes: with a pass over the selection for each, the state costs a hundred
    // times what one class does.
    EXPECT_LT(many / onePass, 40);
}

}  // namespace
