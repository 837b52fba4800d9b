/*
 * Checks the questions the utilities answer about existing items: their script class, parent,
 * layer, spread, locks, matrices and points of origin. Most tests build a small hierarchy and ask
 * about one item, often again with another version or flag in the context, since several answers
 * depend on it. The second fixture uses a spread of two pages and a rectangle of known bounds, so
 * that expected points can be worked out by hand.
 */
#include "UtilsFixture.h"
#include "host/attributes/AttributeIDs.h"
#include "host/document/ISpread.h"
#include "host/items/IHierarchy.h"
#include "host/placing/IPlaceGun.h"
#include "host/selection/IDefaultRefPointPosition.h"
#include "objectmodel/AssertionLog.h"
#include "pageitems/queries/IPasteboardUtils.h"
#include "pageitems/state/ILockPosition.h"

namespace {

using Lookups = UtilsFixture;

TEST_F(Lookups, TheClassFollowsShapeAndContent) {
    const UIDRef roundText = Oval(kBox);
    AddStory(roundText);
    // Having text outweighs the shape, so the oval with a story is a text frame. A square is still
    // a rectangle, and a spline item without a path counts as a polygon. Only the first entry
    // spells out std::pair, because the list's type is deduced from it.
    for (const auto& [item, type] : {std::pair{Rectangle(kBox), c_Rectangle},
                                     {Rectangle({0, 0, 5, 5}), c_Rectangle},
                                     {Oval(kBox), c_Oval},
                                     {Line({0, 0}, {3, 4}), c_GraphicLine},
                                     {Polygon({{0, 0}, {9, 0}, {0, 9}}), c_Polygon},
                                     {NewItem(kSplineItemBoss), c_Polygon},
                                     {roundText, c_TextFrame},
                                     {Group({Oval(kBox)}), c_Group},
                                     {Graphic(Frame(kBox), kBox), c_Image}}) {
        EXPECT_EQ(Query<IScript>(item)->GetObjectType({}), type) << item.uid.Get();
    }
}

TEST_F(Lookups, OnlyAClassThatWasGivenIsKept) {
    const UIDRef item = Rectangle(kBox);
    const auto script = Query<IScript>(item);
    // Asked before the text is added, so that a class remembered from this call would show up as a
    // wrong answer below.
    EXPECT_EQ(script->GetObjectType({}), c_Rectangle);
    AddStory(item);
    EXPECT_EQ(script->GetObjectType({}), c_TextFrame);
    EXPECT_THAT(TakeAssertions(), testing::IsEmpty());

    // A class set explicitly wins over the one derived from the content, at the price of one
    // logged assertion.
    script->SetObjectType(c_PageItem);
    EXPECT_EQ(script->GetObjectType({}), c_PageItem);
    EXPECT_THAT(TakeAssertions(), testing::SizeIs(1));
}

TEST_F(Lookups, TheParentIsGivenOnlyByAnInterfaceThatItHas) {
    const auto script = Query<IScript>(Rectangle(kBox));
    EXPECT_EQ(GetUIDRef(script->QueryParent(ISpread::kIID, {})), spread);
    EXPECT_FALSE(script->QueryParent(IPlaceGun::kIID, {}));
}

TEST_F(Lookups, TheParentDependsOnTheVersion) {
    const UIDRef member = Oval(kBox), group = Group({member}), offPage = Rectangle({900, 0, 910, 10});
    EXPECT_THAT(Get(member, p_Parent), Gives(group));
    EXPECT_THAT(Get(group, p_Parent), Gives(spread));

    // Under this version an item directly on a spread names its page as parent, and falls back to
    // the spread when it lies beside the pages. With isFVX set, the spread is the answer again.
    engine.context.version = kRk4ScriptVersion;
    EXPECT_THAT(Get(group, p_Parent), Gives(Page()));
    EXPECT_THAT(Get(offPage, p_Parent), Gives(spread));
    engine.context.isFVX = true;
    EXPECT_THAT(Get(group, p_Parent), Gives(spread));
}

TEST_F(Lookups, AnchoredAndLoadedItemsHaveParentsOutsideTheHierarchy) {
    const UIDRef story = AddStory(Rectangle(kBox));
    Anchor(Oval(kBox), story);
    const UIDRef second = Anchor(Oval(kBox), story);
    // The second anchor is the second character of the story, hence the range from 1 to 2.
    EXPECT_THAT(Get(second, p_Parent), Gives(Text(story, {1, 2})));
    engine.context.isFVX = true;
    EXPECT_THAT(Get(second, p_Parent), Gives(Text(story, {1, 2}, c_CodeTxsr)));

    const UIDRef loaded = Oval(kBox);
    InOneStep([&] {
        // Taken out of the layer first, so that the parent can be found through the place gun
        // alone.
        Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(loaded));
        Query<IPlaceGun>(document)->Load(loaded.uid);
    });
    EXPECT_EQ(utils->QueryParentObject(Query<IScript>(loaded), {})->GetObjectType({}), c_PlaceGun);
    // These two lookups are given their own contexts, not the engine's changed one. Under this
    // version a loaded item has no parent.
    EXPECT_FALSE(utils->QueryParentObject(Query<IScript>(loaded), {.version = kRk4ScriptVersion}));
}

TEST_F(Lookups, AnAnchoredItemLiesWhereItsOutermostFrameDoes) {
    const UIDRef second = AddSpread(), outer = Rectangle(kBox, LayerOf(second)), inner = Rectangle(kBox);
    // Read from the inside out: the outer frame on the second spread gets a story, the inner frame
    // is anchored in it and gets its own story, and the oval is anchored there. The inner frame
    // was made on the first spread, so the answer has to come from the outer one.
    const auto item = Query<IHierarchy>(Anchor(Oval(kBox), AddStory(Anchor(inner, AddStory(outer)))));
    const RequestContext old{.version = kRk2ScriptVersion};

    EXPECT_EQ(utils->GetItemLayerUID(item, {}, true), LayerOf(second).uid);
    EXPECT_EQ(utils->GetItemLayerUID(item, old, true), kInvalidUID);
    EXPECT_EQ(GetUIDRef(Utils<IPasteboardUtils>()->QueryItemSpread(item, {}, true)), second);
    EXPECT_FALSE(Utils<IPasteboardUtils>()->QueryItemSpread(item, old, true));
    EXPECT_FALSE(Utils<IPasteboardUtils>()->QueryItemSpread(nullptr, {}, true));
}

TEST_F(Lookups, EitherLockStopsScriptsUnlessTheDocumentIsRebuilt) {
    const auto onLockedLayer =
        Query<IScript>(Oval(kBox, LayerOf(spread, AddLayer({.name = "Locked", .locked = true}))));
    const auto item = Query<ILockPosition>(Oval(kBox));
    // The item's own lock and its layer's lock are tested on separate items, so each must suffice
    // alone.
    EXPECT_TRUE(utils->IsItemUnlocked(item));
    InOneStep([&] { item->SetLockType(LockType::kLock); });
    EXPECT_FALSE(utils->IsItemUnlocked(item));
    EXPECT_FALSE(utils->IsItemUnlocked(onLockedLayer));

    PrivateScriptUtils::Get().rebuildingDocument = true;
    EXPECT_TRUE(utils->IsItemUnlocked(item) && utils->IsItemUnlocked(onLockedLayer));
}

TEST_F(Lookups, TheAttributeFilterOpensGroupsAndDropsWhatRefuses) {
    const UIDRef member = Oval(kBox), image = Graphic(Frame(kBox), kBox);
    // The group is replaced by its member, and the image is dropped because it does not support
    // the attribute.
    EXPECT_EQ(utils->FilterItemsSupportingAttribute({Group({member}), image}, kEndCapAttrBoss), UIDList(member));
}

TEST_F(Lookups, TheSpreadMatrixLeavesOutWhereTheSpreadLies) {
    const UIDRef item = Oval(kBox), group = Group({item}, LayerOf(AddSpread()));
    SetMatrix(item, VoMatrix::Scaling(2, 2));
    SetMatrix(group, VoMatrix::Translation(5, 6));
    // The item's scaling applies before the group's shift; the other way round the shift would be
    // doubled to 10, 12. The added spread's own place does not appear in the result.
    EXPECT_EQ(*utils->GetInnerToSpreadMatrix(Query<IScript>(item)), (VoMatrix{2, 0, 0, 2, 5, 6}));
    EXPECT_EQ(utils->GetInnerToSpreadMatrix(Query<IScript>(document)).Error(), kFailure);
}

class Origins : public UtilsFixture {
protected:
    Origins() : UtilsFixture({.pages = 2}) {}

    ErrorOr<VoPoint> Around(const Parameters& parameters) const {
        return utils->GetTransformOrigin(Query<IScript>(item), Request(RequestKind::kMethod, {}, parameters));
    }

    const UIDRef item = Rectangle({10, 20, 110, 70});
};

TEST_F(Origins, PointsAreMeasuredFromTheParentInTheScriptsUnits) {
    // One horizontal unit is now 12 points while the vertical one stays at 1, so the script point
    // 1, 2 means 12, 2. The first page's corner is at -612, -396, which gives -600, -394 for
    // document and spread. The second page starts at 0, and the group's corner at 10, 20 gives 22,
    // 22.
    engine.context.horizontalUnit = 12;
    const auto request = Request(RequestKind::kMethod);
    const ScriptValue point{1, 2};
    for (const auto& [parent, expected] : {std::pair{document, VoPoint{-600, -394}},
                                           {spread, {-600, -394}},
                                           {Page(1), {12, -394}},
                                           {Group({item}), {22, 22}}}) {
        EXPECT_EQ(*utils->ScriptPointToPasteboard(*point.GetList(), Query<IScript>(parent), *request), expected);
    }
    EXPECT_EQ(utils->GetParentOrigin(Query<IScript>(DocumentLayer()), *request).Error(), kFailure);
    EXPECT_EQ(*utils->ScriptDataToPoint(point, engine.context), (VoPoint{12, 2}));
    // A wrong number of coordinates and a coordinate of the wrong type give different errors.
    EXPECT_EQ(utils->ScriptDataToPoint(ScriptValue{1, 2, 3}, {}).Error(), kFailure);
    EXPECT_EQ(utils->ScriptDataToPoint(ScriptValue{1, "two"}, {}).Error(), kScriptInvalidValueError);
}

TEST_F(Origins, ATransformationTurnsAboutAnAnchorAPointOrTheDefault) {
    // The centre of 10 to 110 and 20 to 70 is 60, 45. A point is measured from the parent's origin
    // instead, here the first page's corner.
    EXPECT_EQ(*Around({{p_TransformOrigin, en_CenterAnchor}}), (VoPoint{60, 45}));
    EXPECT_EQ(*Around({{p_TransformOrigin, {0, 0}}}), (VoPoint{-612, -396}));
    for (const ScriptValue& bad : std::vector<ScriptValue>{en_None, {1, 2, 3}, {1, true}, "centre", 1.5}) {
        EXPECT_EQ(Around({{p_TransformOrigin, bad}}).Error(), kScriptInvalidValueError) << bad;
    }
    EXPECT_EQ(utils->GetTransformOrigin(Query<IScript>(document), nullptr).Error(), kScriptMissingObjectError);

    const auto preference = QuerySessionPreferences<IDefaultRefPointPosition>();
    preference->Set(ReferencePoint::kBottomRight);
    // Without the parameter the session's preference decides. A stored value of 9 is answered with
    // the top left corner rather than an error.
    EXPECT_EQ(*Around({}), (VoPoint{110, 70}));
    preference->Set(ReferencePoint{9});
    EXPECT_EQ(*Around({}), (VoPoint{10, 20}));
}

TEST_F(Origins, TheRulerIsThatOfTheItemsSpread) {
    const UIDRef second = AddSpread();
    // Compared with the second spread's own origin, since an answer from the first spread would be
    // wrong. The document lies on no spread and is refused.
    EXPECT_EQ(*utils->GetItemRulerPosition(Query<IScript>(Oval(kBox, LayerOf(second))), {}),
              Query<ISpread>(second)->GetOrigin());
    EXPECT_EQ(utils->GetItemRulerPosition(Query<IScript>(document), {}).Error(), kScriptMissingObjectError);
}

}  // namespace
