/*
 * Redefines the scale that page items report: the factors in the matrix are replaced by the
 * requested ones, and the difference moves into the path, stroke, corners, effects or content, so
 * that the item keeps its look as far as the preferences let it. Tests go through the facade or,
 * with RedefineTo, straight to the command. Session preferences decide whether strokes and effects
 * grow and whether children keep the scale, so a test sets those it depends on before it acts.
 * Special bosses supply scalable text on a path, a tracker on the document and objects without a
 * matrix.
 */
#include "attributes/EffectScalingRecorder.h"
#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/Stroke.h"
#include "host/document/IItemChangeTracker.h"
#include "host/session/ITransformSessionPrefs.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/TextScaleContext.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/IScaleObjectCmdData.h"
#include "support/TransformFixture.h"

namespace {

// It is 20 wide and 40 high and lies away from the origin, so scaling its coordinates also moves
// it: a factor of 2 gives {20, 20, 60, 100}.
constexpr VoRect kBox{10, 10, 30, 50};

/// Text along a path, which enters its path in the context of each run that it follows.
struct ScalableTextOnPath final : CVoUnknown<ITextOnPathData> {
    using CVoUnknown::CVoUnknown;

    // The interface sits on the path item itself, so the UID that ends up in the context is that
    // of the path.
    UID GetTextOnPathUID() const override { return GetUID(this); }
    void FollowRedefinedScaling(IScaleObject::ScaleContext* context) override { context->AddItem(GetUID(this)); }
    void AddOversetBox(IGraphicsPort&, const IViewPort&) const override {}
    void AddOversetMark(IGraphicsPort&, const IViewPort&) const override {}
};
DEFINE_HOST_IMPLEMENTATION(ScalableTextOnPath);

struct RescalingTracker final : CVoUnknown<IItemChangeTracker> {
    using CVoUnknown::CVoUnknown;

    // A repeated notice becomes a second entry, so the list also tells how often an item was
    // announced.
    void ItemWillChange(const IHierarchy& item, ClassID) override { items.push_back(GetUIDRef(&item)); }

    std::vector<UIDRef> items;
};
DEFINE_HOST_IMPLEMENTATION(RescalingTracker);

// The first three are new bosses, two of them with the transform taken away by an empty
// implementation. AddTo instead extends the document boss itself, so the test's own document
// carries the tracker.
const BossTable kBosses{
    Boss("PathWithScalableText"_class, kSplineItemBoss, {{IID_ITEXTONPATHDATA, "ScalableTextOnPath"_impl}}),
    Boss("ImageWithoutMatrix"_class, kImageItemBoss, {{IID_ITRANSFORM, {}}}),
    Boss("SplineWithoutMatrix"_class, kSplineItemBoss, {{IID_ITRANSFORM, {}}}),
    AddTo(kDocumentBoss, {{IID_IITEMCHANGETRACKER, "RescalingTracker"_impl}}),
};

class RedefineScaling : public TransformFixture {
protected:
    /// The command itself: unlike the facade, it passes nothing over.
    static ErrorCode RedefineTo(const UIDList& items, VoReal x, VoReal y) {
        // The numbers are the scale that the item shall report afterwards, not factors to apply:
        // going from 3 to 1 makes the content grow by 3 / 1 = 3.
        return NewCommand(kRedefineScalingCmdBoss, items).Set<IScaleObjectCmdData>(x, y).Process();
    }

    // Replaces the whole matrix, so a rotation or an offset set before is lost.
    static UIDRef Scaled(const UIDRef& item, VoReal x, VoReal y) {
        SetMatrix(item, VoMatrix::Scaling(x, y));
        return item;
    }

    UIDRef Stroked(const UIDRef& item, VoReal weight) const {
        EXPECT_EQ(CmdUtils::ProcessCommand(values->CreateStrokeWeightCommand(weight, item)), kSuccess);
        return item;
    }

    // Reads the item's own matrix, so the scale of a group around it does not count.
    static VoPoint Scale(const UIDRef& item) { return {Matrix(item).GetXScale(), Matrix(item).GetYScale()}; }
    static VoReal Weight(const UIDRef& item) { return GetStrokeMetrics(item.FindBoss()).weight; }
    static InterfacePtr<ITransformSessionPrefs> Prefs() { return QuerySessionPreferences<ITransformSessionPrefs>(); }

    const Utils<IGraphicAttrValueUtils> values;
};

TEST_F(RedefineScaling, AnItemKeepsItsLookAndItsMirrorInAnyGroup) {
    struct Case {
        VoMatrix matrix;
        VoPoint scale;
        VoRect inner;
        VoReal weight;
    };
    // The box is multiplied by the size of each factor and the stroke by the smaller one: 2 by 0.5
    // turns 10, 10 into 20, 5 and the weight of 4 into 2, while -2 by 3 gives 20, 30 and a weight
    // of 8. Scaling by -1, 1 equals scaling by 1, -1 plus a half turn, which is why a horizontal
    // mirror is reported in the vertical factor.
    for (const Case& c : {Case{VoMatrix::Scaling(2, 2), {1, 1}, {20, 20, 60, 100}, 8},
                          Case{VoMatrix::Scaling(2, 0.5).SkewHorizontal(20).Rotate(30), {1, 1}, {20, 5, 60, 25}, 2},
                          Case{VoMatrix::Scaling(-2, 3).Translate(7, 9), {1, -1}, {20, 30, 60, 150}, 8}}) {
        // A group that mirrors, stretches and turns its member must not affect the result, since
        // the scale in question is that of the member alone.
        for (const VoMatrix& outer : {VoMatrix{}, VoMatrix::Scaling(-1, 2).Rotate(45)}) {
            SCOPED_TRACE(testing::Message() << c.matrix << " in " << outer);
            const UIDRef item = Stroked(Rectangle(kBox), 4);
            SetMatrix(item, c.matrix);
            SetMatrix(Group(item), outer);
            const VoRect before = Bounds(item);

            EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(facade->RedefineScaling(item), kSuccess); }),
                      "RedefineScalingMenuString");

            EXPECT_THAT(Scale(item), Near(c.scale));
            EXPECT_THAT(InnerBounds(item), Near(c.inner));
            EXPECT_THAT(Bounds(item), Near(before));
            EXPECT_NEAR(Weight(item), c.weight, 1e-9);
        }
    }
}

TEST_F(RedefineScaling, ShapedCornersFollowTheSmallerFactorAndEffectsTheHorizontalOne) {
    const UIDRef item = Scaled(Rectangle(kBox), 3, 2);
    const auto attributes = Query<IGraphicAttributeOwner>(item);
    // Gives a shape to the top right corner alone, while the next line sets a radius of 5 on the
    // others too.
    CmdUtils::ProcessCommand(values->CreateCornerOptionCommand(kRoundedCornerBoss, item, Corner::kTopRight));
    for (const Corner corner : kCorners) CmdUtils::ProcessCommand(values->CreateCornerRadiusCommand(5, item, corner));
    auto& effects = EffectScalingRecorder::Get();
    // What the recorder hands back is put on the item: the tint of 40 is read from there below.
    effects.answer = {MakeAttribute(kFillTintAttrBoss, 40.0)};

    EXPECT_EQ(RedefineTo(item, 1, 1), kSuccess);

    // The factors are 3 and 2, and the smaller one makes 5 * 2 = 10. The top left corner has a
    // radius but no shape, so it stays at 5.
    EXPECT_EQ(values->GetCornerRadius(attributes, Corner::kTopRight), 10);
    EXPECT_EQ(values->GetCornerRadius(attributes, Corner::kTopLeft), 5);
    EXPECT_EQ(attributes->Get<VoReal>(kFillTintAttrBoss), 40);

    Prefs()->SetScaleEffects(false);
    // The content is halved this time, but with the preference off the recorder is not asked, and
    // the 3 of the first run remains its one entry.
    EXPECT_EQ(RedefineTo(item, 2, 2), kSuccess);
    EXPECT_THAT(effects.factors, testing::ElementsAre(3));
}

TEST_F(RedefineScaling, ACornerThatFailsIsReportedAndDoesNotStopTheOthers) {
    const UIDRef item = Scaled(Rectangle(kBox), 2, 2);
    // Doubling 1e308 goes beyond the largest double, about 1.8e308, so the top left corner fails,
    // while the top right one can still go from 5 to 10.
    for (const auto& [corner, radius] : {std::pair{Corner::kTopLeft, 1e308}, std::pair{Corner::kTopRight, 5.0}}) {
        CmdUtils::ProcessCommand(values->CreateCornerOptionCommand(kRoundedCornerBoss, item, corner));
        CmdUtils::ProcessCommand(values->CreateCornerRadiusCommand(radius, item, corner));
    }

    // Inside a sequence, to see the item before the rollback does.
    const CmdUtils::SequenceContext sequence;
    EXPECT_NE(RedefineTo(item, 1, 1), kSuccess);
    EXPECT_EQ(values->GetCornerRadius(Query<IGraphicAttributeOwner>(item), Corner::kTopRight), 10);
    // The matrix still has its old scale although one corner has its new radius. This half-done
    // state is what the rollback has to remove.
    EXPECT_EQ(Scale(item), (VoPoint{2, 2}));
}

TEST_F(RedefineScaling, ContentTakesTheScaleAndPassesItOnUnlessScalesAreKept) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        const UIDRef frame = Frame(kBox);
        const UIDRef image = Graphic(frame, {0, 0, 40, 60});
        const UIDRef turned = Oval({50, 0, 70, 10});
        // Uneven factors outside a rotation also skew, so the oval's matrix has to take up more
        // than a plain scale for its bounds to stay.
        SetMatrix(turned, VoMatrix::Rotation(30));
        const UIDRef inner = Group({frame, turned});
        const UIDRef outer = Scaled(Group(inner), 2, 3);
        const std::array before{Bounds(frame), Bounds(image), Bounds(turned)};
        Prefs()->SetKeepScaling(keep);

        ExpectUndoable([&] { EXPECT_EQ(facade->RedefineScaling(outer), kSuccess); });

        EXPECT_THAT((std::array{Bounds(frame), Bounds(image), Bounds(turned)}),
                    testing::ElementsAre(Near(before[0]), Near(before[1]), Near(before[2])));
        EXPECT_THAT(Scale(outer), Near(VoPoint{1, 1}));
        // When scales are kept, the group directly below takes 2 and 3 into its matrix and the
        // image further down is untouched. Otherwise the scale travels on through groups and
        // frame, and the image takes it into its own matrix.
        EXPECT_THAT(Scale(keep ? inner : image), Near(VoPoint{2, 3}));
        EXPECT_THAT(Scale(keep ? image : turned), Near(VoPoint{1, 1}));
    }
}

TEST_F(RedefineScaling, AStrokeThatKeepsItsWeightNeedsRoomUnlessItIsALines) {
    Prefs()->SetScaleStrokes(false);
    const UIDRef roomy = Scaled(Stroked(Rectangle(kBox), 4), 0.5, 0.5);
    // Halving leaves a width of 3, less than the stroke of 4 that keeps its weight. The roomy box
    // comes down to 10 by 20, which is enough, and the line to 3 by 3, which is allowed because a
    // line has no inside.
    const UIDRef narrow = Scaled(Stroked(Rectangle({0, 0, 6, 100}), 4), 0.5, 0.5);
    const UIDRef line = Scaled(Stroked(Line({0, 0}, {6, 6}), 4), 0.5, 0.5);

    // The roomy item stands first in the list and would pass alone, yet it stays unchanged along
    // with the narrow one.
    ExpectNoChange([&] { EXPECT_EQ(RedefineTo({roomy, narrow}, 1, 1), kTooSmallError); });

    EXPECT_EQ(RedefineTo({roomy, line}, 1, 1), kSuccess);
    EXPECT_EQ(Weight(roomy), 4);
    EXPECT_EQ(InnerBounds(roomy), (VoRect{5, 5, 15, 25}));
    EXPECT_EQ(InnerBounds(line), (VoRect{0, 0, 3, 3}));
}

TEST_F(RedefineScaling, WhatIsInATextFrameGrowsLikeTheAreaInsideAKeptStroke) {
    Prefs()->SetScaleStrokes(false);
    // With its stroke it is 8 by 24: no width inside, and a height that grows from 16 to 40.
    const UIDRef frame = Scaled(Stroked(TextFrame({0, 0, 4, 20}), 4), 2, 2);
    const UIDRef wrap = StandOff(frame);
    InOneStep([&] { Query<IStandOffItemData>(wrap)->SetEdited(true); });
    const VoPoint before = InnerBounds(wrap).Dimensions();

    ExpectUndoable([&] { EXPECT_EQ(facade->RedefineScaling(frame), kSuccess); });

    EXPECT_EQ(InnerBounds(frame), (VoRect{0, 0, 8, 40}));
    // No ratio can be formed from an inner width of 0, so the plain factor of 2 applies. The
    // height of 24 doubles to 48, less the stroke of 4 on either side makes 40, and 40 / 16 = 2.5.
    EXPECT_THAT(InnerBounds(wrap).Dimensions(), Near(VoPoint{before.x * 2, before.y * 2.5}));
}

TEST_F(RedefineScaling, AChildOfATextFrameKeepsItsCenterWhileItGrowsWithTheText) {
    Prefs()->SetScaleStrokes(false);
    // With its stroke it is 24 by 24: the inside grows from 16 to 40.
    const UIDRef frame = Scaled(Stroked(TextFrame({0, 0, 20, 20}), 4), 2, 2);
    const UIDRef child = Rectangle({4, 8, 8, 12}, frame);

    EXPECT_EQ(facade->RedefineScaling(frame), kSuccess);

    // The center at 6, 10 doubles to 12, 20, while the size of 4 grows by 40 / 16 = 2.5 to 10.
    // That puts the edges 5 away from the center: 12 - 5 = 7 and 20 + 5 = 25.
    EXPECT_THAT(Bounds(child), Near(VoRect{7, 15, 17, 25}));
}

TEST_F(RedefineScaling, TextOnAPathFollowsInTheCallersContextAtAnyDepth) {
    Prefs()->SetKeepScaling(false);
    const UIDRef path = NewItem("PathWithScalableText"_class);
    const UIDRef group = Scaled(Group({path, Rectangle(kBox)}), 2, 2);
    TextScaleContext context(database);

    EXPECT_EQ(facade->RedefineScalingTo(&context, group, 1, 1), kSuccess);

    // The path is a child of the group that was passed in, so its entry shows that the caller's
    // context went down with the scale.
    EXPECT_TRUE(context.HasItem(path.uid));
}

TEST_F(RedefineScaling, AnObjectWithoutAMatrixCannotTakeAScale) {
    for (const ClassID boss : {"ImageWithoutMatrix"_class, "SplineWithoutMatrix"_class}) {
        EXPECT_EQ(CreateObject<IScaleObject>(boss)->Scale(2, 2, nullptr), kFailure);
        ExpectAssertion("transform");
    }
}

TEST_F(RedefineScaling, ALockedItemIsLockedAgainWhateverTheResult) {
    Prefs()->SetScaleStrokes(false);
    const UIDRef item = Scaled(Stroked(Rectangle(kBox), 4), 2, 2);
    Lock(item);

    // The lock does not stop the command, and it is in place again once the scale has changed.
    ExpectUndoable([&] { EXPECT_EQ(RedefineTo(item, 1, 1), kSuccess); });
    EXPECT_EQ(Scale(item), (VoPoint{1, 1}));
    EXPECT_TRUE(IsPositionLocked(item));

    // Inside a sequence, to see the lock before the rollback does.
    const CmdUtils::SequenceContext sequence;
    // The box is 40 by 80 by now, and going from 1 to 10 would shrink it to 4 by 8. A width of 4
    // leaves nothing inside the kept stroke of 4.
    EXPECT_EQ(RedefineTo(item, 10, 10), kTooSmallError);
    EXPECT_TRUE(IsPositionLocked(item));
}

TEST_F(RedefineScaling, NothingChangesForTheSameScaleAZeroScaleOrAnItemWithoutGeometry) {
    const UIDRef item = Scaled(Rectangle(kBox), 2, 2);
    const UIDRef shapeless = Scaled(NewItem(kPageItemBoss), 2, 2);

    // The item already has this scale, and a layer in the list does not turn the result into a
    // failure.
    ExpectNoChange([&] { EXPECT_EQ(RedefineTo({item, layer}, 2, 2), kSuccess); });
    ExpectNoChange([&] { EXPECT_EQ(RedefineTo({item, shapeless}, 1, 1), kFailure); });
    // The height would have to grow by 2 / 0, so a zero in one direction is enough to refuse the
    // command.
    ExpectNoChange([&] { EXPECT_EQ(RedefineTo(item, 1, 0), kSingularMatrixError); });
    ExpectAssertion("Zero scale factor");
}

TEST_F(RedefineScaling, ATransformationLeavesTheReportedScaleAloneWhenAskedOrPreferred) {
    for (const ScalingMode mode : {ScalingMode::kRedefine, ScalingMode::kByPreference}) {
        // In the first round the preference says the opposite of the mode, so the mode must win.
        // In the second round the preference decides.
        Prefs()->SetKeepScaling(mode == ScalingMode::kRedefine);
        const UIDRef item = Scaled(Stroked(Rectangle(kBox), 1), 2, 2);

        const VoString name = ExpectUndoable([&] {
            EXPECT_EQ(facade->TransformItems(item, kPasteboard, kCenter, Value::ScaleBy(3, 3), mode), kSuccess);
        });

        EXPECT_EQ(name, "TransformScaleItem");
        EXPECT_THAT(Scale(item), Near(VoPoint{2, 2}));
        // The item covers {20, 20, 60, 100} with its center at 40, 60. Three times the half sizes
        // of 20 and 40 is 60 and 120, hence 40 - 60 = -20 and 60 + 120 = 180. The reported scale
        // stays at 2, as the 3 went into the path and the stroke.
        EXPECT_THAT(Bounds(item), Near(VoRect{-20, -60, 100, 180}));
        EXPECT_NEAR(Weight(item), 3, 1e-9);
    }
}

TEST_F(RedefineScaling, TheDocumentIsToldOfTheItemsThatATransformationRedefines) {
    const UIDRef item = Rectangle(kBox);
    // A reference to the tracker's own list, so entries made by the later calls show up in it.
    const auto& told = Query<RescalingTracker>(document)->items;

    facade->TransformItems(item, kPasteboard, kCenter, Value::ScaleBy(2, 2), ScalingMode::kKeep);
    EXPECT_THAT(told, testing::IsEmpty());
    facade->TransformItems(item, kPasteboard, kCenter, Value::ScaleBy(2, 2), ScalingMode::kRedefine);
    EXPECT_THAT(told, testing::ElementsAre(item));
}

}  // namespace
