#include "ItemScriptFixture.h"
#include "host/document/ILayerList.h"
#include "host/items/ISVGAttributes.h"
#include "host/placing/LinkInfo.h"
#include "host/session/FolvaneSessionDataManager.h"
#include "items/MathMLRecorder.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/state/IDrawOptionOverrides.h"
#include "text/TextFlowUtils.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

/// Each item that carries one is its own link.
class SelfLink final : public CVoUnknown<ILink> {
public:
    using CVoUnknown::CVoUnknown;
    // The link has no resource. That is enough here, since the info provider below ignores both
    // the link and the resource.
    UID GetResourceUID() const override { return kInvalidUID; }
};

class SelfLinkUtils final : public CVoUnknown<ILinkUtils> {
public:
    using CVoUnknown::CVoUnknown;
    // Answers with the item's own UID and does not check whether the item carries a link.
    UID FindLink(const UIDRef& item) const override { return item.uid; }
};

class ListedLinkInfo final : public CVoUnknown<ILinkInfoProvider> {
public:
    using CVoUnknown::CVoUnknown;
    // One implementation serves four boss classes and tells them apart by the class of the object
    // it sits on. A class that is not listed yields an empty text, which stands for a fact that is
    // not known.
    VoString GetInfoText(const ILink&, const ILinkResource*) const override { return texts[GetClass(this)]; }
    // Static, so it outlives a test; whoever depends on its contents must set or clear it first.
    static inline std::map<ClassID, VoString> texts;
};

BossEntry LinkInfoBoss(ClassID id) {
    return ServiceBoss(id, {kLinkInfoService}, {{IID_ILINKINFOPROVIDER, "ListedLinkInfo"_impl}});
}

// Adds a graphic that is its own link, puts the link utilities on the host's utilities boss, and
// registers one info service for each fact. The quoted implementation names must match the
// definitions at the end of the file.
const BossTable kBosses{
    Boss("LinkedGraphic"_class, kImageItemBoss, {{IID_ILINK, "SelfLink"_impl}}),
    AddTo(kUtilsBoss, {{IID_ILINKUTILS, "SelfLinkUtils"_impl}}),
    LinkInfoBoss(kImageTypeLinkInfoBoss),
    LinkInfoBoss(kColorSpaceLinkInfoBoss),
    LinkInfoBoss(kActualResolutionLinkInfoBoss),
    LinkInfoBoss(kEffectiveResolutionLinkInfoBoss),
};

class ScriptState : public ItemScriptFixture {
protected:
    // Puts the new item into a frame of its own, so Parent of the result is that frame and not the
    // layer.
    UIDRef Placed(ClassID kind) { return NewItem(kind, Frame({0, 0, 10, 10})); }

    // Made anew for each test, before its body runs.
    UIDRef item = Rectangle({0, 0, 10, 10});
};

TEST_F(ScriptState, TheDisplaySettingIsStoredWithTheItem) {
    EXPECT_THAT(Get(item, p_LocalDisplaySetting), Gives(en_DisplayDefault));
    engine.context.isFVX = true;
    // The default comes last so that it has to replace a stored 1. It is written as -1 and not
    // merely left out.
    for (const auto& [code, setting] : {std::pair{en_DisplayOptimized, 0},
                                        {en_DisplayHighQuality, 2},
                                        {en_DisplayTypical, 1},
                                        {en_DisplayDefault, -1}}) {
        EXPECT_THAT(Set(item, p_LocalDisplaySetting, code), Succeeds());
        EXPECT_THAT(Get(item, p_LocalDisplaySetting), Gives(code));
        EXPECT_EQ(Query<IDrawOptionOverrides>(item)->GetDrawOptionOverride(OverrideLocation::kObjectLevel),
                  DisplaySetting{setting});
    }
    EXPECT_THAT(Set(item, p_LocalDisplaySetting, en_None), FailsWith(kFailure));
}

TEST_F(ScriptState, TheLayerIsSetByObjectOrNameEvenWhenLocked) {
    // The last layer of another document: a real layer, yet not one that this item can go to.
    const UIDRef upper = AddLayer({.name = "Upper"}), foreign = Query<ILayerList>(Documents::New())->GetLayers().Last();
    Lock(item);
    ExpectUndoable([&] { Set(item, p_ItemLayer, "Upper"); });
    EXPECT_THAT(Get(item, p_ItemLayer), Gives(upper));
    Set(item, p_ItemLayer, DocumentLayer());
    EXPECT_EQ(Parent(item), layer);
    // An unknown name, a layer of another document, an object that is no layer and a number are
    // all refused with the same error.
    for (const ScriptValue& bad : {ScriptValue("Nowhere"), ScriptValue(foreign), ScriptValue(spread), ScriptValue(1)}) {
        ExpectRefused(kScriptInvalidValueError, p_ItemLayer, [&] { return Set(item, p_ItemLayer, bad); });
    }
    engine.context.isFVX = true;
    // With isFVX on, the put reports success but leaves the item where it is.
    ExpectNoChange([&] { EXPECT_THAT(Set(item, p_ItemLayer, upper), Succeeds()); });
}

TEST_F(ScriptState, OnlyTopLevelItemsAreLockedOrToldToInterchange) {
    const UIDRef group = Group({item, Oval({0, 0, 5, 5})});
    // Locking an item inside a group succeeds without effect; the lock belongs to the group.
    // Locking the group a second time changes nothing either.
    ExpectNoChange([&] { Lock(item); });
    ExpectUndoable([&] { Lock(group); });
    ExpectNoChange([&] { Lock(group); });
    ExpectRefused(kScriptInvalidValueError, p_Locked, [&] { return Set(group, p_Locked, "no"); });

    engine.context.isFVX = true;
    EXPECT_THAT(Get(group, p_Locked), Gives(true));
    EXPECT_THAT(Get(group, p_ItemLayer), Gives(DocumentLayer()));
    // Under isFVX, the item in the group has neither a lock nor a layer to report, while the group
    // answers both.
    EXPECT_THAT(Get(item, p_Locked), FailsWith(kScriptMissingDataError));
    EXPECT_THAT(Get(item, p_ItemLayer), FailsWith(kScriptMissingDataError));
}

TEST_F(ScriptState, ImageFactsComeFromTheLink) {
    const UIDRef graphic = Placed("LinkedGraphic"_class);
    // Clears what another test may have left. Without texts, the type name is an empty string, but
    // the color space is an error.
    ListedLinkInfo::texts.clear();
    EXPECT_THAT(Get(graphic, p_ImageTypeName), Gives(""));
    EXPECT_THAT(Get(graphic, p_ImageColorSpace), FailsWith(kNoImageInfoError));

    // The text becomes numbers: "300 x 150.5" gives 300 and 150.5, and a single "72" stands for
    // both directions.
    ListedLinkInfo::texts = {{kColorSpaceLinkInfoBoss, "RGB"},
                             {kActualResolutionLinkInfoBoss, "300 x 150.5"},
                             {kEffectiveResolutionLinkInfoBoss, "72"}};
    EXPECT_THAT(Get(graphic, p_ImageColorSpace), Gives("RGB"));
    EXPECT_THAT(Get(graphic, p_ActualPpi), Gives({300, 150.5}));
    EXPECT_THAT(Get(graphic, p_EffectivePpi), Gives({72, 72}));
    EXPECT_THAT(Set(graphic, p_ActualPpi, {1, 1}), FailsWith(kScriptReadOnlyError));
}

TEST_F(ScriptState, WhatAnItemLacksIsAnError) {
    // The same pair serves for reading and setting, so the put carries a valid value and the
    // refusal can only be due to the item.
    for (const auto& put : Parameters{{p_UseSVGAs, en_SVGAsImageTag}, {p_MathMLSourceString, "<math/>"}}) {
        EXPECT_THAT(Get(item, put.first), FailsWith(kScriptMissingDataError));
        EXPECT_THAT(Set(item, {put}), FailsWith(kScriptMissingDataError));
    }
    EXPECT_THAT(Get(item, p_ActualPpi), FailsWith(kScriptMissingDataError));
    EXPECT_THAT(Call(item, m_CodeCtRt), FailsWith(kScriptMissingObjectError));
    EXPECT_THAT(Call(item, m_CreateMathML), FailsWith(kFailure));
}

TEST_F(ScriptState, TheActionOfATextFrameReachesItsStory) {
    ExpectUndoable([&] { Set(item, p_ContentType, en_TextType); });
    EXPECT_THAT(Get(item, p_ContentType), Gives(en_TextType));
    EXPECT_THAT(Call(item, m_CodeCtRt), Succeeds());
    // The cast relies on the test's own TextFlowUtils being registered for the interface. Exactly
    // one action must have been recorded; its first field is left open.
    EXPECT_THAT(static_cast<TextFlowUtils&>(*Utils<ITextFlowUtils>()).frameActions,
                ElementsAre(testing::FieldsAre(testing::_, 0, 1)));
}

TEST_F(ScriptState, ASourceMakesAnSVGAFormula) {
    const UIDRef svg = Placed(kSVGItemBoss);
    EXPECT_THAT(Get(svg, p_IsMathMLObject), Gives(false));
    EXPECT_THAT(All(Parent(svg), c_MathMLItem), Gives({}));

    ExpectUndoable([&] { Set(svg, p_MathMLSourceString, "<mi>π</mi>"); });
    EXPECT_THAT(Get(svg, p_MathMLSourceString), Gives("<mi>π</mi>"));
    EXPECT_THAT(Get(svg, p_IsMathMLObject), Gives(true));
    // The collection of the frame was empty before the source was set, so it is the source that
    // turns the SVG into a formula.
    EXPECT_THAT(ScriptValue(All(Parent(svg), c_MathMLItem)).Items(), ElementsAre(svg));
}

TEST_F(ScriptState, EachWayOfExportingAnSVGHasItsCode) {
    const UIDRef svg = Placed(kSVGItemBoss);
    // Ends with 0, so that setting the object tag afterwards is a real change that can be undone.
    for (const auto& [type, code] : {std::pair{1, en_SVGAsObjectTag}, {2, en_SVGAsImageTag}, {0, en_SVGAsEmbedCode}}) {
        InOneStep([&] { Query<ISVGAttributes>(svg)->SetExportType(SVGExportType{type}); });
        EXPECT_THAT(Get(svg, p_UseSVGAs), Gives(code));
    }
    ExpectUndoable([&] { EXPECT_THAT(Set(svg, p_UseSVGAs, en_SVGAsObjectTag), Succeeds()); });
    EXPECT_EQ(Query<ISVGAttributes>(svg)->GetExportType(), SVGExportType::kObjectTag);
    // The put goes to the frame, yet the SVG inside it takes the new value.
    ExpectUndoable([&] { EXPECT_THAT(Set(Parent(svg), p_UseSVGAs, en_SVGAsImageTag), Succeeds()); });
    EXPECT_THAT(Get(svg, p_UseSVGAs), Gives(en_SVGAsImageTag));
}

TEST_F(ScriptState, FormulasTalkToTheirEditor) {
    const UIDRef formula = Placed(kSVGItemBoss);
    Set(formula, p_MathMLFlag, true);
    // Set through the formula and read through an unrelated rectangle: the flag is not kept per
    // item.
    EXPECT_THAT(Get(item, p_MathMLFlag), Gives(true));

    Call(formula, m_MathMLItemRequest, {{p_MathMLRequestString, "edit"}});
    Call(formula, m_MathMLGlobalRequest, {{p_MathMLRequestString, 3}});
    EXPECT_THAT(Call(formula, m_MathMLGlobalRequest), FailsWith(kScriptMissingParameterError));
    // The global request carries no item, and its parameter 3, which is not a string, arrives as
    // an empty text. The call without a parameter leaves no record.
    EXPECT_THAT(MathMLRecorder::Get().requests, ElementsAre(Pair(formula, "edit"), Pair(UIDRef(), "")));

    // The store is filled for key 109 only, so the method for 110 answers with an empty text and
    // not with an error.
    FolvaneSessionDataManager::Insert(FolvaneSessionDataStoreKeyType{109}, VoString("done"));
    EXPECT_THAT(Call(item, m_GetMathMLSessionString109), Gives("done"));
    EXPECT_THAT(Call(item, m_GetMathMLSessionString110), Gives(""));
}

}  // namespace

// These names are what the boss table above refers to in quotes, so a class renamed here must be
// renamed there too.
DEFINE_HOST_IMPLEMENTATION(SelfLink);
DEFINE_HOST_IMPLEMENTATION(SelfLinkUtils);
DEFINE_HOST_IMPLEMENTATION(ListedLinkInfo);
