#include "host/geometry/IPathGeometry.h"
#include "host/paths/PathSelectionList.h"
#include "host/selection/IActiveContext.h"
#include "host/session/ITransformOptions.h"
#include "host/session/WLocaleSetting.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "support/TransformFixture.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::SizeIs;
using enum TransformMask;

class SelfServingContext final : public CVoUnknown<IActiveContext> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IVoUnknown> QuerySetting(VoIID iid, bool inherited) const override {
        return inherited ? Query<IVoUnknown>(this, iid) : nullptr;
    }
};

class OnlyFlagB final : public CVoUnknown<ITransformOptions> {
public:
    using CVoUnknown::CVoUnknown;

    bool GetFlagA() const override { return false; }
    bool GetFlagB() const override { return true; }
};

DEFINE_HOST_IMPLEMENTATION(SelfServingContext);
DEFINE_HOST_IMPLEMENTATION(OnlyFlagB);

const BossTable kContexts{
    Boss("PlainContext"_class, {{IID_IACTIVECONTEXT, "SelfServingContext"_impl}}),
    Boss("ContextWithOptions"_class, "PlainContext"_class, {{IID_ITRANSFORMOPTIONS, "OnlyFlagB"_impl}}),
};

class TransformFacade : public TransformFixture {
protected:
    const UIDRef item = Rectangle({150, 75, 250, 125});
};

TEST_F(TransformFacade, GuidesOnlyMoveAcrossTheirDirection) {
    const UIDRef horizontal = HorizontalGuide(10);
    const UIDRef vertical = VerticalGuide(10);
    const UIDRef turned = HorizontalGuide(20);
    const UIDRef slanted = HorizontalGuide(30);
    SetMatrix(turned, VoMatrix::Rotation(90));
    SetMatrix(slanted, VoMatrix::Rotation(30));

    struct Case {
        UIDList items;
        TransformMask mask;
        bool allowed;
    };
    const Case cases[] = {
        {item, kAll, true},
        {item, TransformMask{64}, false},
        {{}, kNone, true},
        {{}, kMoveX, false},
        {{}, kScaleX, false},
        {horizontal, kMoveY, true},
        {horizontal, kMoveX, false},
        {horizontal, kMoveY | kRotate, false},
        {vertical, kMoveX, true},
        {{vertical, turned}, kMoveX, true},
        {{vertical, horizontal}, kMoveX, false},
        {slanted, kMoveX, false},
        {slanted, kMoveY, false},
        {{item, horizontal}, kAll, true},
        {{horizontal, item}, kMoveX, false},
        {{Page(), slanted}, kAll, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(facade->CanTransform(c.items, kPasteboard, c.mask), c.allowed);
        EXPECT_EQ(facade->CanTransformUnlocked(c.items, kPasteboard, c.mask), c.allowed);
    }
    EXPECT_TRUE(facade->CanTransform(slanted, Space::Inner(), kMoveY));
}

TEST_F(TransformFacade, LocksCountOnlyWhenEveryItemHasOne) {
    Lock(item);
    EXPECT_TRUE(facade->CanTransform(item, kPasteboard, kRotate));
    EXPECT_FALSE(facade->CanTransformUnlocked(item, kPasteboard, kRotate));
    EXPECT_FALSE(facade->CanClearTransformations(item, kPasteboard));
    EXPECT_TRUE(facade->CanTransformUnlocked(item, kPasteboard, kMove));
    EXPECT_TRUE(facade->CanTransformUnlocked({item, Oval({0, 0, 5, 5})}, kPasteboard, kRotate));
}

TEST_F(TransformFacade, TheLocaleAndInlineItemsRuleTransformingOut) {
    EXPECT_TRUE(facade->AllowsTransformForLocale(item));
    EXPECT_FALSE(facade->AllowsTransformForLocale({}));
    EXPECT_FALSE(facade->AllowsTransformForLocale({item, Anchor(Oval({0, 0, 5, 5}), TextFrame({0, 0, 99, 99}))}));
    for (const Product product : {Product::kCopyEditor, Product::kAny}) {
        WLocaleSetting::SetLocale({product});
        EXPECT_FALSE(facade->AllowsTransformForLocale(item));
    }
}

TEST_F(TransformFacade, OptionFlagsComeFromTheContext) {
    const auto context = CreateObject<IActiveContext>("ContextWithOptions"_class);
    EXPECT_FALSE(facade->GetTransformOptionFlagA(context));
    EXPECT_TRUE(facade->GetTransformOptionFlagB(context));
    EXPECT_FALSE(facade->GetTransformOptionFlagB(CreateObject<IActiveContext>("PlainContext"_class)));
    EXPECT_FALSE(facade->GetTransformOptionFlagB(nullptr));
}

TEST_F(TransformFacade, GettersAnswerPerItemInTheUsersAngles) {
    SetMatrix(item, VoMatrix::Scaling(2, -3).SkewHorizontal(20).Rotate(90).Translate(7, 8));
    const UIDRef plain = Oval({0, 0, 5, 5});
    SetMatrix(Group({item, plain}), VoMatrix::Scaling(10, 10));
    const UIDList items{item, plain};
    const auto near = [](VoReal value) { return DoubleNear(value, 1e-9); };

    EXPECT_THAT(facade->GetScales(items, Space::Parent()), ElementsAre(VoPoint{2, -3}, VoPoint{1, 1}));
    EXPECT_THAT(facade->GetScaleVectors(items, kPasteboard).y, ElementsAre(near(-30), near(10)));
    EXPECT_THAT(facade->GetSkewAngles(items, kPasteboard), ElementsAre(near(-20), 0));
    EXPECT_THAT(facade->GetRotationAngles(items, kPasteboard), ElementsAre(near(270), 0));
    EXPECT_THAT(facade->GetTranslations(items, Space::Parent()), ElementsAre(VoPoint{7, 8}, VoPoint{}));
    EXPECT_THAT(facade->GetTranslationVectors(items, kPasteboard).x, ElementsAre(near(70), 0));
}

TEST_F(TransformFacade, StandOffsAreLeftOut) {
    const UIDRef standOff = StandOff(item);
    EXPECT_EQ(facade->CountItems({standOff, item}), 1);
    EXPECT_THAT(facade->GetScales({standOff, item}, kPasteboard), SizeIs(1));
    EXPECT_THAT(facade->GetRootTransforms({standOff, item}, kPasteboard), SizeIs(2));
    EXPECT_FALSE(facade->CanTransform(standOff, kPasteboard, kRotate));
    ExpectNoChange([&] { EXPECT_EQ(Apply(standOff, Value::RotateBy(30)), kSuccess); });
}

TEST_F(TransformFacade, ClearingKeepsEachCenterInOneStep) {
    const UIDRef other = Rectangle({0, 0, 20, 10});
    SetMatrix(other, VoMatrix::Scaling(-3, 2));
    Apply(item, Value::By(VoMatrix::Scaling(2, 1).SkewHorizontal(10).Rotate(30)));

    const auto clear = [&] { return facade->ClearTransformations({item, other}, kPasteboard); };
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(clear(), kSuccess); }), "Clear Transformations");
    EXPECT_THAT(Matrix(item), Near(VoMatrix{}));
    EXPECT_THAT(Matrix(other), Near(VoMatrix::Translation(-40, 5)));

    Undo();
    Lock(other);
    ExpectNoChange([&] { EXPECT_EQ(clear(), kItemLockedError); });

    // That was the rollback. In a larger step, the items before the failure stay cleared.
    const CmdUtils::SequenceContext sequence;
    EXPECT_EQ(clear(), kItemLockedError);
    EXPECT_THAT(Matrix(item), Near(VoMatrix{}));
}

TEST_F(TransformFacade, SelectedPointsMoveOnThePasteboardAndTheMatrixStays) {
    const UIDRef triangle = Polygon({{0, 0}, {10, 0}, {0, 10}});
    const VoMatrix turned{0, 2, -2, 0, 0, 0};
    SetMatrix(triangle, turned);
    PathSelectionList selection;
    const auto move = [&] {
        EXPECT_EQ(facade->TransformPathPoints(selection, kPasteboard, kCenter, Value::TranslateBy({0, 30})), kSuccess);
    };
    ExpectNoChange(move);

    selection.Add(triangle, PointSelector::Anchor(0, 1));
    ExpectUndoable(move);
    EXPECT_THAT(InnerBounds(triangle), Near(VoRect{0, 0, 25, 10}));
    EXPECT_EQ(Matrix(triangle), turned);
}

TEST_F(TransformFacade, OnlySomeItemsCanRedefineTheirScaling) {
    const auto canRedefine = [&](const UIDRef& scaled) {
        SetMatrix(scaled, VoMatrix::Scaling(2, 3));
        return facade->CanRedefineScaling(scaled);
    };
    const VoRect box{0, 0, 10, 10};
    ExpectNoChange([&] { EXPECT_EQ(facade->RedefineScaling(item), kSuccess); });
    EXPECT_TRUE(canRedefine(item));
    EXPECT_FALSE(facade->CanRedefineScalingTo(item, 2, 3));
    EXPECT_TRUE(canRedefine(Group(Oval(box))));
    EXPECT_TRUE(canRedefine(Page()));
    EXPECT_FALSE(canRedefine(HorizontalGuide(0)));
    Lock(item);
    EXPECT_FALSE(canRedefine(item));

    const UIDRef frame = Frame(box);
    EXPECT_TRUE(canRedefine(frame));
    EXPECT_FALSE(canRedefine(Graphic(frame, box)));
    EXPECT_TRUE(canRedefine(frame));
    LockEditing(frame);
    EXPECT_FALSE(canRedefine(frame));

    const UIDRef text = TextFrame(box);
    Thread(text, TextFrame(box));
    EXPECT_TRUE(canRedefine(text));
    LockEditing(StoryOf(text));
    EXPECT_FALSE(canRedefine(text));
}

}  // namespace
