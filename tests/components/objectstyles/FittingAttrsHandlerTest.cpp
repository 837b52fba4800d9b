/*
 * Checks how the frame-fitting handler carries seven fitting options between object styles, page
 * items and workspace defaults, and when it fits a frame's content again. Options live in an
 * attribute list on a target, which also holds the enabled categories. Apply runs the handler on a
 * frame in an undoable sequence, and the image's bounds then show whether the content moved. Other
 * tests call the handler directly for built-in defaults, a change of parent, and a style made from
 * a selection, reading the target's list afterwards.
 */
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "support/SelectionFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Categories = std::vector<CategoryID>;

constexpr CategoryID kFitting = kObjStylesFrameFittingCategory;
constexpr VoRect kFrame{100, 100, 300, 200};
constexpr VoRect kImage{0, 0, 40, 80};

// Written as an enum but read back as int32_t in the tests, where kFitProportionally is 2 and
// kFillProportionally is 3.
Attribute Type(FittingType type) { return MakeAttribute(kFrameFittingTypeAttrBoss, type); }
Attribute Point(ReferencePoint point) { return MakeAttribute(kFrameFittingReferencePointAttrBoss, point); }
Attribute CropLeft(VoReal amount) { return MakeAttribute(kFrameFittingCropLeftAttrBoss, amount); }

/// All seven options.
AttributeBossList Options(FittingType type, VoReal cropLeft = 0, ReferencePoint point = ReferencePoint::kCenter) {
    // Tests vary the type and the left crop; the other crops stay at zero and auto-fit stays off.
    // A full list matters because a target lacking an option is treated differently when its
    // parent changes.
    return {Type(type),
            Point(point),
            CropLeft(cropLeft),
            MakeAttribute(kFrameFittingCropTopAttrBoss, 0.0),
            MakeAttribute(kFrameFittingCropRightAttrBoss, 0.0),
            MakeAttribute(kFrameFittingCropBottomAttrBoss, 0.0),
            MakeAttribute(kFrameFittingAutoFitAttrBoss, false)};
}

class FittingAttrsHandler : public SelectionFixture {
protected:
    // The interface ID selects the fitting list in particular, so the same ID must be used for
    // writing and reading.
    static InterfacePtr<IObjectAttributeList> List(const IVoUnknown* owner) {
        return Query<IObjectAttributeList>(owner, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST);
    }
    static InterfacePtr<IObjStylesAttrCategoriesList> Enabled(const IVoUnknown* owner) {
        return Query<IObjStylesAttrCategoriesList>(owner, IID_IOBJSTYLESATTRCATEGORIESLIST);
    }
    // Gives a reference into the owner's list, not a copy, so the owner must be kept alive while
    // the result is in use.
    static const AttributeBossList& Attributes(const IVoUnknown* owner) { return List(owner)->GetAttributeBossList(); }

    // Attributes and categories are set independently, so a target can hold options while its
    // fitting category is off.
    static InterfacePtr<IVoUnknown> Target(const AttributeBossList& attributes, const Categories& categories) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        List(target)->ApplyAttributes(attributes);
        Enabled(target)->SetCategories(categories);
        return target;
    }

    UIDRef Style(const AttributeBossList& attributes) const {
        UIDRef style{database, kInvalidUID};
        InOneStep([&] {
            style.uid = database->NewUID(kObjectStyleBoss);
            List(style.FindBoss())->ApplyAttributes(attributes);
            Enabled(style.FindBoss())->SetCategories({kFitting});
        });
        return style;
    }

    /// A tall image in a wide frame of its own; gives the frame.
    UIDRef ImageFrame() {
        const UIDRef frame = Frame(kFrame);
        // Kept in the fixture so that tests can measure the content after fitting; a second call
        // would replace it.
        image = Graphic(frame, kImage);
        return frame;
    }

    // The sequence ends with the lambda, before ExpectUndoable makes its checks. No categories are
    // passed for clearing.
    void Apply(const UIDRef& item, const IVoUnknown* target) {
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            handler->SetStyleAttrsInUIDList(UIDList(item), const_cast<IVoUnknown*>(target), workspace.FindBoss(), {});
        });
    }

    // Sets attributes on the items without going through the handler or a style. ASSERT_EQ needs a
    // void function, and a failure leaves only this helper, so the calling test carries on.
    static void Paint(const UIDList& items, const AttributeBossList& attributes) {
        ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes(attributes, items), kSuccess);
    }

    // Chooses by class among the registered services and gives null if none matches; the first
    // test asserts that it was found.
    static InterfacePtr<IObjStylesAttrHandler> FittingHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kFittingObjStylesAttrsHandlerBoss) return found;
        }
        return nullptr;
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = FittingHandler();
    // Unset until ImageFrame is called.
    UIDRef image;
};

TEST_F(FittingAttrsHandler, TakesOnlyTheFittingCategoryAndNoDefaultsCategories) {
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetAcceptedAttrCategories(), Categories{kFitting});
    EXPECT_THAT(handler->GetGraphicDefaultsCategories(), IsEmpty());
    EXPECT_THAT(handler->GetTextDefaultsCategories(), IsEmpty());

    // Starts with no categories, so whatever is found afterwards was added by the handler.
    const auto target = Target({}, {});
    handler->AddAcceptedCategories(target);
    EXPECT_THAT(Enabled(target)->GetCategories(), ElementsAre(kFitting)) << "the hidden category stays off";
}

TEST_F(FittingAttrsHandler, BuiltInStylesStartUnfittedFromTheCentre) {
    // The three kinds stand for the graphic frame, text frame and frame grid defaults, which must
    // all give the same result.
    for (const int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        // Starts with a type and a crop that are not the defaults, and with only two attributes.
        // Zeros in the result prove that old values are overwritten, and a count of seven that the
        // rest are filled in.
        const auto target = Target({Type(FittingType::kFitProportionally), CropLeft(5)}, {});
        if (kind == 0) handler->SetGraphicFrameDefaults(target, workspace.FindBoss(), true);
        if (kind == 1) handler->SetTextFrameDefaults(target, workspace.FindBoss());
        if (kind == 2) handler->SetFrameGridDefaults(target, workspace.FindBoss());
        const AttributeBossList& attributes = Attributes(target);
        EXPECT_EQ(attributes.CountBosses(), 7);
        EXPECT_EQ(attributes.Get<int32_t>(kFrameFittingTypeAttrBoss), 0);
        EXPECT_EQ(attributes.Get<int32_t>(kFrameFittingReferencePointAttrBoss), 4);
        for (const ClassID crop : {kFrameFittingCropLeftAttrBoss, kFrameFittingCropTopAttrBoss,
                                   kFrameFittingCropRightAttrBoss, kFrameFittingCropBottomAttrBoss}) {
            EXPECT_EQ(attributes.Get<VoReal>(crop), 0.0);
        }
        EXPECT_EQ(attributes.Get<bool>(kFrameFittingAutoFitAttrBoss), false);
        EXPECT_THAT(Enabled(target)->GetCategories(), IsEmpty()) << "the built-ins leave the category off";
    }
}

TEST_F(FittingAttrsHandler, AFrameIsFittedAgainOnlyWhenItsOptionsChange) {
    const UIDRef frame = ImageFrame();
    Apply(frame, Target(Options(FittingType::kFitContentToFrame), {kFitting}));
    EXPECT_EQ(Bounds(image), kFrame) << "stretched to the frame";

    // Put back by hand, the content stays where it is while the options stay the same.
    SetMatrix(image, {});
    const VoRect byHand = Bounds(image);
    // Without this guard the check after the second application would prove nothing, since
    // refitted content would have the same bounds as content left alone.
    ASSERT_NE(byHand, kFrame);
    {
        // Apply is not used because it expects an undoable change, and equal options need not
        // cause one. The block closes the sequence before the bounds are read.
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        handler->SetStyleAttrsInUIDList(UIDList(frame), Target(Options(FittingType::kFitContentToFrame), {kFitting}),
                                        workspace.FindBoss(), {});
    }
    EXPECT_EQ(Bounds(image), byHand);

    // A change of the crops alone fits it anew, beyond the frame's left edge.
    Apply(frame, Target(Options(FittingType::kFitContentToFrame, 10), {kFitting}));
    // A left crop of 10 lets the image hang over the frame's left edge at 100, while its uncropped
    // right edge still lands on 300.
    EXPECT_LT(Bounds(image).left, kFrame.left);
    EXPECT_EQ(Bounds(image).right, kFrame.right);
}

TEST_F(FittingAttrsHandler, ATargetThatLacksOneOptionTakesAllSeven) {
    const auto oldParent = Target(Options(FittingType::kFitProportionally), {kFitting});
    const auto newParent = Target(Options(FittingType::kFillProportionally), {kFitting});

    AttributeBossList partial = Options(FittingType::kFitProportionally);
    // Leaves six options, all equal to the old parent's, so the missing one is the only thing that
    // sets this target apart.
    partial.ClearOverride(kFrameFittingAutoFitAttrBoss);
    const auto lacking = Target(partial, {kFitting});
    handler->FillStyleAttrsForApply(lacking, newParent, oldParent, false);
    EXPECT_EQ(Attributes(lacking).CountBosses(), 7);
    EXPECT_EQ(Attributes(lacking).Get<int32_t>(kFrameFittingTypeAttrBoss), 3);

    // A complete target takes only what differs, and keeps its own crop.
    AttributeBossList own = Options(FittingType::kFitProportionally, 4);
    const auto complete = Target(own, {kFitting});
    // The parents differ only in type, 2 against 3. This target holds the old parent's 2 and moves
    // to 3, but its left crop of 4, against 0 in both parents, stays.
    handler->FillStyleAttrsForApply(complete, newParent, oldParent, false);
    EXPECT_EQ(Attributes(complete).Get<int32_t>(kFrameFittingTypeAttrBoss), 3);
    EXPECT_EQ(Attributes(complete).Get<VoReal>(kFrameFittingCropLeftAttrBoss), 4.0);
}

TEST_F(FittingAttrsHandler, TwoFramesOfDifferentTypesAreMixedOnlyWhenFittingIsAskedFor) {
    const UIDRef first = Frame(kFrame), second = Frame(kFrame);
    Paint(first, {Type(FittingType::kFitProportionally)});
    Paint(second, {Type(FittingType::kFillProportionally)});
    Select({first, second});
    const auto model = Suite<IVoUnknown>();
    const Categories fitting{kFitting}, other{kObjStylesObfcCategory};
    // The types differ, 2 against 3, but that counts only if the category list contains fitting;
    // the same selection with another category is not mixed.
    EXPECT_TRUE(handler->IsSelectionMixed(model, model, &fitting));
    EXPECT_FALSE(handler->IsSelectionMixed(model, model, &other));

    // A style made from the selection takes the frames' common crops, and for the mixed type that of "[None]".
    Paint({first, second}, {CropLeft(6)});
    const auto target = Target({}, {});
    // The second Paint set only the crop, so the types are still mixed. The common crop of 6 is
    // taken over, while the type becomes 0, which neither frame has.
    handler->FillStyleAttrsFromModel(model, target, workspace.FindBoss());
    EXPECT_EQ(Attributes(target).Get<VoReal>(kFrameFittingCropLeftAttrBoss), 6.0);
    EXPECT_EQ(Attributes(target).Get<int32_t>(kFrameFittingTypeAttrBoss), 0);
}

TEST_F(FittingAttrsHandler, TheDefaultsTakeEveryOption) {
    // The defaults show the default style, which every workspace has once it has its styles.
    const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    // Must come before the handler call, which relies on a default style being set; the root style
    // serves here.
    InOneStep([&] { styles->SetDefaultStyleUID(styles->GetRootStyleUID()); });
    ExpectUndoable([&] {
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        // Takes no item list: the values land on the workspace, where they are read back below as
        // type 2 and a left crop of 3.
        handler->SetStyleAttrsInDefaultSelection(Target(Options(FittingType::kFitProportionally, 3), {kFitting}),
                                                 workspace.FindBoss(), {});
    });
    const auto defaults = Query<IGraphicAttributeOwner>(workspace);
    EXPECT_EQ(defaults->Get<int32_t>(kFrameFittingTypeAttrBoss), 2);
    EXPECT_EQ(defaults->Get<VoReal>(kFrameFittingCropLeftAttrBoss), 3.0);
}

}  // namespace
