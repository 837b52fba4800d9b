/*
 * Checks how points, bounds and changes of matrix pass between an item's own space and its parent,
 * spread, page, pasteboard and custom spaces. The fixture nests matrices that are easy to follow
 * by hand, and most tests resolve a location or ask for an inner delta and compare it with that
 * arithmetic. A delta acts in the item's own space, ahead of the item's matrix, so the tests apply
 * it first and then map outward. The last tests cover undoing and saving a matrix, and the limits
 * that keep items near their spread.
 */
#include "host/geometry/Spaces.h"

#include "host/geometry/IBoundsData.h"
#include "objectmodel/BossTable.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

using Geometry::BoundsKind;
using testing::ElementsAre;
using Transform::TransformOrigin;
using Transform::TransformValue;
using Space = Transform::CoordinateSpace;

const BossTable kBosses{Boss("Limits"_class, {{IID_IBOUNDSDATA, "BoundsData"_impl}})};

/// A doubled rectangle in a turned group, on the right-hand page of a spread that lies 1000 points down.
class Spaces : public DocumentFixture {
protected:
    Spaces() : DocumentFixture({.pages = 2}) {
        // The item's corner (40, 20) shows the chain: doubled and moved it is (90, 40) in the
        // group, turned and moved (160, 190) in the spread, and (160, 1190) on the pasteboard.
        SetMatrix(item, VoMatrix::Scaling(2, 2).Translate(10, 0));
        SetMatrix(group, VoMatrix::Rotation(90).Translate(200, 100));
        SetMatrix(spread, VoMatrix::Translation(0, 1000));
    }

    VoMatrix Delta(const Space& space, const TransformOrigin& origin, const TransformValue& value) const {
        return ComputeInnerDeltas(item, space, origin, value).at(0);
    }

    // The item must be declared before the group, whose initializer uses it.
    const UIDRef item = Rectangle({0, 0, 40, 20});
    const UIDRef group = Group(item);
};

TEST_F(Spaces, LeadFromAnItemToEachOfItsSurroundings) {
    // The page keeps coordinates of its own, so the expected point is counted from its top left
    // corner: 160 across and 586 down.
    const VoPoint onPage = InnerBounds(Page(1)).LeftTop() + VoPoint{160, 586};
    for (const auto& [space, expected] : {std::pair{Space::Inner(), VoPoint{40, 20}},
                                          {Space::Parent(), {90, 40}},
                                          {Space::Spread(), {160, 190}},
                                          {Space::Pasteboard(), {160, 1190}},
                                          {Space::Page(), onPage},
                                          {Space{Space::Kind::kParent, VoMatrix::Scaling(0.1, 0.1)}, {9, 4}}}) {
        SCOPED_TRACE(static_cast<int>(space.kind));
        EXPECT_EQ(InnerToOuterMatrix(space, item).Transform(VoPoint{40, 20}), expected);
        // The way back: the same point named in any of the spaces must resolve to a single spot on
        // the pasteboard.
        EXPECT_THAT(ResolveLocation(item, Space::Pasteboard(), TransformOrigin::AtPoint(space, expected)),
                    ElementsAre(VoPoint{160, 1190}));
    }
    EXPECT_EQ(TransformPasteboardPolyToInner(item.FindBoss(), VoPolygon4::FromRect(Bounds(item))).GetContainingRect(),
              (VoRect{0, 0, 40, 20}));
}

TEST_F(Spaces, ReachObjectsThatAreNoAncestors) {
    const UIDRef stranger = Rectangle({0, 0, 1, 1});
    SetMatrix(stranger, VoMatrix::Translation(100, 100));
    // The path climbs from the item to (160, 190) in the spread and then down into the stranger,
    // which lies at (100, 100), leaving (60, 90).
    EXPECT_EQ(InnerToArbitraryParentMatrix(item.FindBoss(), stranger.FindBoss()).Transform(VoPoint{40, 20}),
              (VoPoint{60, 90}));
    EXPECT_TRUE(InnerToArbitraryParentMatrix(nullptr, stranger.FindBoss()).exactly_identity());

    const UIDRef otherSpread = AddSpread();
    SetMatrix(otherSpread, VoMatrix::Translation(0, 3000));
    const UIDRef distant = Rectangle({0, 0, 1, 1}, LayerOf(otherSpread));
    // Both results are relative to the first spread, even for an item on the other one: 3000 -
    // 1000 leaves 2000 down.
    const auto roots =
        ComputeRootTransforms3({stranger, distant}, spread.uid, Space::Spread(), TransformOrigin::InnerOrigin());
    EXPECT_THAT(roots.matrices, ElementsAre(VoMatrix::Translation(100, 100), VoMatrix::Translation(0, 2000)));
    EXPECT_THAT(roots.origins, ElementsAre(VoPoint{100, 100}, VoPoint{0, 2000}));
}

TEST_F(Spaces, BoundsAreBoxedInTheOriginsOwnSpace) {
    const auto topLeftIn = [&](const Space& space) {
        return ResolveLocation(item, Space::Spread(), TransformOrigin::InBounds(space, BoundsKind::kPath, {0, 0}));
    };
    // The quarter turn carries the item's own top left corner to the top right of its box on the
    // pasteboard. The same {0, 0} therefore means (200, 110) or (160, 110), depending on the space
    // in which the box is drawn.
    EXPECT_THAT(topLeftIn(Space::Inner()), ElementsAre(VoPoint{200, 110}));
    EXPECT_THAT(topLeftIn(Space::Pasteboard()), ElementsAre(VoPoint{160, 110}));
}

TEST_F(Spaces, RulersStartAtTheFirstPage) {
    // Both origins count from the first page's corner at (-612, 604), the second although it names
    // page 1: adding (12, 96) gives (-600, 700).
    for (const auto& origin : {TransformOrigin::OnRuler({12, 96}, TransformOrigin::CenterOfPathBounds(), false),
                               TransformOrigin::OnRulerOfPage({12, 96}, 1, true)}) {
        EXPECT_THAT(ResolveLocation(item, Space::Pasteboard(), origin), ElementsAre(VoPoint{-600, 700}));
    }
}

TEST_F(Spaces, APlainValueActsInItsSpaceAboutItsOrigin) {
    const VoMatrix value = VoMatrix{}.Scale(2, -1).SkewHorizontal(10).Rotate(25).Translate(3, 4);
    for (const Space& space : {Space::Inner(), Space::Parent(), Space::Spread(), Space::Page(), Space::Pasteboard()}) {
        SCOPED_TRACE(static_cast<int>(space.kind));
        const VoMatrix toSpace = InnerToOuterMatrix(space, item);
        const VoMatrix delta = Delta(space, TransformOrigin::CenterOfPathBounds(), TransformValue::By(value));
        const VoPoint center = toSpace.Transform(VoPoint{20, 10});
        // Three corners not in a row settle the whole delta, so no fourth is needed.
        for (const VoPoint corner : {VoPoint{0, 0}, {40, 0}, {0, 20}}) {
            EXPECT_THAT(toSpace.Transform(delta.Transform(corner)),
                        Near(center + value.Transform(toSpace.Transform(corner) - center)));
        }
    }
}

TEST_F(Spaces, ExplicitContentSetsOnlyItsComponents) {
    SetMatrix(item, VoMatrix::Scaling(2, 3).SkewHorizontal(10).Rotate(30).Translate(50, 60));
    const VoPoint pivot{20, 10};
    // Where the pivot lies in the parent before the change. Values that set no translation must
    // leave it there.
    const VoPoint fixed = Matrix(item).Transform(pivot);
    const VoMatrix anything = VoMatrix::Scaling(7, 8).SkewHorizontal(-5).Rotate(100).Translate(1, 2);
    const auto after = [&](const TransformValue& value) {
        // The delta comes first in the product, which gives the item's complete new matrix.
        return Delta(Space::Parent(), TransformOrigin::AtPoint(Space::Inner(), pivot), value) * Matrix(item);
    };
    const auto pinned = [&](VoMatrix m) { return m.Translate(fixed - m.Transform(pivot)); };

    // The matrix is taken apart as scale, skew, rotation and translation, and only the named part
    // is replaced. The first four hold the pivot still. Setting the translation, or everything,
    // places the item outright, so the pivot may move.
    for (const auto& [value, expected] : {
             std::pair{TransformValue::ScaleTo(-1, 1), pinned(VoMatrix::Scaling(-1, 1).SkewHorizontal(10).Rotate(30))},
             {TransformValue::SkewTo(0), pinned(VoMatrix::Scaling(2, 3).Rotate(30))},
             {TransformValue::Cleared(), pinned({})},
             {TransformValue::To(anything, MatrixContent::kRotation),
              pinned(VoMatrix::Scaling(2, 3).SkewHorizontal(10).Rotate(100))},
             {TransformValue::To(anything, MatrixContent::kTranslation), Matrix(item).TranslateTo(1, 2)},
             {TransformValue::To(anything), anything},
         }) {
        EXPECT_THAT(after(value), Near(expected));
    }
}

TEST_F(Spaces, NoChangeIsExactlyTheIdentityAndAMoveExactlyAMove) {
    // Awkward numbers on purpose: taking this matrix apart and putting it together again would
    // leave rounding errors, and a delta with such a remainder is not exactly the identity.
    SetMatrix(item, VoMatrix::Scaling(0.3, 7).SkewHorizontal(11).Rotate(37).Translate(0.1, 0.7));
    const auto center = TransformOrigin::CenterOfPathBounds();
    for (const auto& value : {TransformValue::By({}), TransformValue::RotateTo(37), TransformValue::ScaleTo(0.3, 7),
                              TransformValue::To(Matrix(item)), TransformValue::To({}, MatrixContent::kNone)}) {
        EXPECT_TRUE(Delta(Space::Parent(), center, value).exactly_identity()) << value.matrix;
    }
    // The move passes back through a turn and an uneven scale, and must pick up no trace of
    // either.
    EXPECT_TRUE(Delta(Space::Pasteboard(), center, TransformValue::TranslateBy({5, 5})).IsExactlyTranslation());
}

TEST_F(Spaces, AValueThatIsNotFiniteShowsInTheDelta) {
    const VoReal infinity = std::numeric_limits<VoReal>::infinity();
    for (const auto& value : {TransformValue::ScaleBy(infinity, 1), TransformValue::ScaleTo(infinity, 1),
                              TransformValue::TranslateBy({0, infinity}), TransformValue::RotateTo(infinity)}) {
        // Callers can thus find a bad value by testing the delta alone.
        EXPECT_FALSE(Delta(Space::Parent(), TransformOrigin::InnerOrigin(), value).IsFinite()) << value.matrix;
    }
}

TEST_F(Spaces, AMatrixIsUndoneAndSaved) {
    const VoRect before = Bounds(group);
    ExpectUndoable([&] { InOneStep([&] { Query<ITransform>(item)->ScaleItem(2, 1, {10, 0}); }); });
    // The fixed point (10, 0) is in the group's space. There the item's width of 80 becomes 160,
    // and the quarter turn makes that its height, from 1110 to 1270.
    EXPECT_EQ(Bounds(group), (VoRect{160, 1110, 200, 1270}));
    Undo();
    EXPECT_EQ(Bounds(group), before);
    // Setting an equal matrix must not count as a change.
    ExpectNoChange([&] { SetMatrix(item, Matrix(item)); });
    SaveAndOpen();
    EXPECT_EQ(Bounds(Reopened(group)), before);
}

TEST_F(Spaces, LimitsAreResolvedOnThePasteboard) {
    const auto limits = CreateObject<IBoundsData>("Limits"_class);
    EXPECT_EQ(limits->GetLimitFor(item).mode, BoundsCheck::kNone);

    limits->Set(BoundsCheck::kDefault);
    EXPECT_EQ(limits->GetLimitFor(item).mode, BoundsCheck::kMustTouch);
    // The first page's corner (-612, 604) less 2000 on each axis gives the left and top.
    EXPECT_EQ(limits->GetLimitFor(item).limit, (VoRect{-2612, -1396, 2612, 3396}));
    EXPECT_FALSE(limits->GetLimitFor(item).reference);
    // The document lies on no spread, so even the default sets it no limit.
    EXPECT_EQ(limits->GetLimitFor(document).mode, BoundsCheck::kNone);

    // A check of items in a row works out each spread's pasteboard once, and each item has its own spread's.
    const UIDRef other = AddSpread();
    SetMatrix(other, VoMatrix::Translation(0, 5000));
    const UIDRef elsewhere = Rectangle({0, 0, 10, 10}, LayerOf(other));
    LastPasteboard last;
    // The order goes through a first lookup, a change of spread, a repeat and a change back, so a
    // remembered pasteboard is both reused and replaced.
    for (const UIDRef& checked : {item, elsewhere, elsewhere, item}) {
        EXPECT_EQ(limits->GetLimitFor(checked, last).limit, limits->GetLimitFor(checked).limit);
    }
    // Without this difference the loop above would pass even with the wrong spread's pasteboard.
    EXPECT_NE(limits->GetLimitFor(elsewhere).limit, limits->GetLimitFor(item).limit);

    limits->Set(BoundsCheck::kMustLieInside, VoRect{0, 0, 10, 10});
    EXPECT_EQ(limits->GetLimitFor(item).mode, BoundsCheck::kMustLieInside);
    // An explicit rectangle is given in the spread's space, hence the 1000 added downward.
    EXPECT_EQ(limits->GetLimitFor(item).limit, (VoRect{0, 1000, 10, 1010}));
}

}  // namespace
