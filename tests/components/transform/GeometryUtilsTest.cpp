#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/ItemIDs.h"
#include "host/items/LockedItems.h"
#include "objectmodel/BossTable.h"
#include "pageitems/geometry/IBoundsUtils.h"
#include "pageitems/geometry/IStandOffUtils.h"
#include "pageitems/geometry/IValidateGeometryUtils.h"
#include "pageitems/paths/IPathUtils.h"
#include "support/TransformFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ClassID kShapeWithoutTransformBoss = "ShapeWithoutTransform"_class;
const BossTable kTestBosses{Boss(kShapeWithoutTransformBoss, kSplineItemBoss, {{IID_ITRANSFORM, {}}})};

class GeometryUtils : public TransformFixture {
protected:
    const Utils<IValidateGeometryUtils> validate;
    const Utils<IStandOffUtils> standOffs;
    const Utils<IBoundsUtils> bounds;
    const UIDRef item = Rectangle({0, 0, 100, 50});
};

TEST_F(GeometryUtils, MovedItemsMustTouchTheLimitWithinRange) {
    const VoRect limit{0, 0, 500, 500};
    const auto moved = [&](const UIDList& items, VoPoint offset) {
        return validate->ValidateMovedItems(items, offset, limit, kPasteboard);
    };
    EXPECT_EQ(moved({workspace, item}, {-10, 0}), kSuccess);
    EXPECT_EQ(moved({workspace, item}, {-101, 0}), kOutOfBoundsError);

    const UIDRef huge = Rectangle({-32767, -32767, 500 + 32767, 500 + 32767});
    EXPECT_EQ(moved(huge, {}), kSuccess);
    for (const VoPoint offset : {VoPoint{1, 0}, VoPoint{-1, 0}, VoPoint{0, 1}, VoPoint{0, -1}}) {
        EXPECT_EQ(moved({item, huge}, offset), kTooLargeError) << offset;
    }
}

TEST_F(GeometryUtils, AShapeThatNoTransformPlacesIsPassedOver) {
    // Its path lies far beyond the limit, where the identity would take it.
    UIDRef loose;
    InOneStep([&] {
        loose = {database, database->NewUID(kShapeWithoutTransformBoss)};
        Utils<IPathUtils>()->MakeRectanglePath(Query<IPathGeometry>(loose), {10'000, 0, 10'010, 10});
    });
    const VoRect limit{0, 0, 500, 500};
    EXPECT_EQ(validate->ValidateItems({loose, item}, limit, nullptr, BoundsCheck::kMustLieInside), kSuccess);
    EXPECT_EQ(validate->ValidateMovedItems({loose, item}, {}, limit, kPasteboard), kSuccess);
    EXPECT_EQ(validate->ValidateMovedItems({loose, item}, {-101, 0}, limit, kPasteboard), kOutOfBoundsError);
    ExpectAssertion("transform");
}

TEST_F(GeometryUtils, ItemsAreJudgedByTheirExactBoundsInTheReference) {
    // Turned by 45 degrees, the circle's box reaches to 14.1 and the circle itself to 10.
    const UIDRef circle = Oval({-10, -10, 10, 10});
    SetMatrix(circle, VoMatrix::Rotation(45));
    const UIDRef group = Group(circle);
    SetMatrix(group, VoMatrix::Translation(100, 0));
    const auto reference = Query<ITransform>(group);

    EXPECT_EQ(validate->ValidateItems(circle, {-11, -11, 11, 11}, reference, BoundsCheck::kMustLieInside), kSuccess);
    EXPECT_EQ(validate->ValidateItems(circle, {-9, -11, 11, 11}, reference, BoundsCheck::kMustLieInside),
              kOutOfBoundsError);
    EXPECT_EQ(validate->ValidateItems(circle, {-9, -11, 11, 11}, reference, BoundsCheck::kMustTouch), kSuccess);
    EXPECT_EQ(validate->ValidateItems(circle, {-9, -11, 11, 11}, nullptr, BoundsCheck::kMustTouch), kOutOfBoundsError);
    EXPECT_EQ(validate->ValidateItems(circle, {-9, -11, 11, 11}, nullptr, BoundsCheck::kNone), kSuccess);
}

TEST_F(GeometryUtils, StandOffsAreStrippedAndResolvedOnce) {
    const UIDRef standOff = StandOff(item);
    const UIDRef dead{database, UID(99'999)};
    UIDList items{standOff, item, dead};
    EXPECT_THAT(standOffs->StripStandOffs(items), ElementsAre(item, dead));
    EXPECT_THAT(standOffs->ResolveStandOffs(items), ElementsAre(item, dead, standOff));
    EXPECT_THAT(standOffs->ResolveStandOffs(items), ElementsAre(item, dead, standOff));

    std::vector<IVoUnknown*> objects{standOff.FindBoss(), item.FindBoss()};
    EXPECT_THAT(standOffs->StripStandOffs(objects), ElementsAre(item.FindBoss()));
    objects = {standOff.FindBoss()};
    EXPECT_THAT(standOffs->StripStandOffs(objects), IsEmpty());
    ExpectAssertion("StripStandOffs - the list is now empty");
}

TEST_F(GeometryUtils, TheMinimumSizeFollowsShapeAndStroke) {
    const auto minimum = [&](const UIDRef& of, bool withStroke, const UIDRef& parent = {}) {
        return bounds->GetMinimumItemSize(of.FindBoss(), withStroke, parent.FindBoss());
    };
    EXPECT_EQ(minimum(Line({0, 0}, {5, 5}), true), VoPoint{});
    EXPECT_EQ(minimum(Polygon({{0, 0}, {5, 0}, {9, 0}}), true), VoPoint{});
    EXPECT_EQ(minimum(item, true), (VoPoint{0.01, 0.01}));

    CmdUtils::ProcessCommand(Utils<IGraphicAttrValueUtils>()->CreateStrokeWeightCommand(2, item));
    const UIDRef group = Group(item);
    SetMatrix(group, VoMatrix::Scaling(3, 1));
    EXPECT_EQ(minimum(item, false), (VoPoint{0.01, 0.01}));
    EXPECT_EQ(minimum(item, true, group), (VoPoint{4, 4}));
    EXPECT_EQ(minimum(item, true), (VoPoint{12, 4}));
}

TEST_F(GeometryUtils, BoundsAroundAndBetweenItems) {
    const UIDRef right = Rectangle({160, 0, 200, 50});
    const UIDRef below = Rectangle({0, 180, 200, 200});
    EXPECT_EQ(bounds->GetInnerBoundsOfItems({Rectangle({0, 0, 40, 50}), right}), (VoRect{40, 25, 160, 25}));
    EXPECT_EQ(bounds->GetInnerBoundsOfItems({right, below}), (VoRect{100, 50, 160, 180}));

    const UIDRef group = Group({item, right});
    SetMatrix(group, VoMatrix::Scaling(2, 2));
    EXPECT_EQ(bounds->GetItemsBoundsInParent({item, right}, group.FindBoss()), (VoRect{0, 0, 200, 50}));
    EXPECT_EQ(bounds->GetItemsBoundsInParent({item, right}, nullptr), (VoRect{0, 0, 400, 100}));
    EXPECT_EQ(bounds->GetItemsBoundsInParent({}, nullptr), kEmptyRect);
    ExpectAssertion("n > 0");
}

TEST_F(GeometryUtils, ListsAreFilteredByLock) {
    const UIDRef locked = Oval({0, 0, 5, 5});
    Lock(locked);
    UIDList unlockedOnes{item, locked, spread};
    UIDList lockedOnes = unlockedOnes;
    EXPECT_TRUE(HaveLockedItems(lockedOnes));
    EXPECT_FALSE(AreItemsAllLocked(lockedOnes));

    FilterLockedItems(unlockedOnes);
    FilterUnlockedItems(lockedOnes);
    EXPECT_THAT(unlockedOnes, ElementsAre(item, spread));
    EXPECT_THAT(lockedOnes, ElementsAre(locked));
    EXPECT_FALSE(HaveLockedItems(unlockedOnes));
    EXPECT_TRUE(AreItemsAllLocked(lockedOnes));
}

}  // namespace
