#include <ctime>
#include <limits>

#include "host/geometry/IPointListData.h"
#include "host/paths/PathSelectionList.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/transform/IMoveRelativeCmdData.h"
#include "support/TransformFixture.h"

namespace {

class TransformSpeed : public TransformFixture {
protected:
    using Change = std::function<ErrorCode(const UIDList&)>;

    /// The least CPU time that `change` takes for so many turned members of one group.
    std::clock_t TimeFor(int count, const Change& change) {
        UIDList members;
        InOneStep([&] {
            for (int i = 0; i < count; ++i) members.Append(Rectangle({i * 0.1, 0, i * 0.1 + 5, 5}));
        });
        Group(members);
        Apply(members, Value::RotateBy(30));
        std::clock_t least = std::numeric_limits<std::clock_t>::max();
        for (int run = 0; run < 3; ++run) {
            const std::clock_t start = std::clock();
            EXPECT_EQ(change(members), kSuccess);
            least = std::min(least, std::clock() - start);
            Undo();
        }
        return least;
    }

    /// Sixteen times as many would take 256 times as long if each member measured the others.
    void ExpectLinear(const Change& change) {
        const std::clock_t few = TimeFor(100, change);
        EXPECT_LT(TimeFor(1600, change), few * 64);
    }
};

TEST_F(TransformSpeed, TransformingAndRedefining) {
    ExpectLinear([&](const UIDList& items) {
        return facade->TransformItems(items, kPasteboard, kCenter, Value::ScaleBy(2, 2), ScalingMode::kRedefine);
    });
}

TEST_F(TransformSpeed, Clearing) {
    ExpectLinear([&](const UIDList& items) { return facade->ClearTransformations(items, kPasteboard); });
}

TEST_F(TransformSpeed, Moving) {
    ExpectLinear([&](const UIDList& items) {
        return NewCommand(kMoveRelativeCmdBoss, items)
            .Set<IMoveRelativeCmdData>(VoPoint{1, 1}, false)
            .Set<IBoundsData>(BoundsCheck::kDefault)
            .Process();
    });
}

TEST_F(TransformSpeed, MovingToPointsAndGivingBounds) {
    ExpectLinear([&](const UIDList& items) {
        return NewCommand(kMoveAbsoluteCmdBoss, items)
            .Set<IPointListData>(std::vector<VoPoint>(items.Length(), VoPoint{50, 50}))
            .Process();
    });
    ExpectLinear([&](const UIDList& items) {
        const std::vector<VoRect> bounds(items.Length(), VoRect{0, 0, 3, 3});
        return Utils<Facade::IGeometryFacade>()->ApplyBoundsCommand(items, kPasteboard, Geometry::BoundsKind::kPath,
                                                                    bounds);
    });
}

TEST_F(TransformSpeed, RedefiningScaling) {
    ExpectLinear([&](const UIDList& items) { return facade->RedefineScalingTo(nullptr, items, 2, 2); });
}

TEST_F(TransformSpeed, MovingPoints) {
    ExpectLinear([&](const UIDList& items) {
        PathSelectionList selection;
        for (const UIDRef item : items) selection.Add(item, PointSelector::Anchor(0, 0));
        return facade->TransformPathPoints(selection, kPasteboard, kCenter, Value::TranslateBy({1, 1}));
    });
}

}  // namespace
