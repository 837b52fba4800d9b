/*
 * Tests the relative and absolute move commands: where items end up, what is announced, what can
 * be undone, and which moves are refused. MoveTo and MoveBy build the commands from an item list
 * and their data, and a drag is a MoveBy command that Step runs dynamically before Process
 * finishes it. Limits are given per command through IBoundsData, in most tests as kLimit. The
 * bosses in kBosses are the move commands with one interface replaced or removed, to show which of
 * them a move can do without.
 */
#include "host/commands/CommandData.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPointListData.h"
#include "host/geometry/Spaces.h"
#include "host/paths/PathCmdData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/state/ILockPosition.h"
#include "pageitems/transform/IMovePointCmdData.h"
#include "pageitems/transform/IMoveRelativeCmdData.h"
#include "session/SessionFacilities.h"
#include "support/TransformFixture.h"

namespace {

// The distances in the tests follow from this size. Inside kLimit the box can go 30 to the right
// before its right edge passes 50, and 50 before its left edge does.
constexpr VoRect kBox{0, 0, 20, 10};
constexpr VoRect kLimit{-50, -50, 50, 50};

/// Holds an item inside `kLimit` of its parent's coordinates.
class LimitInParent final : public CVoUnknown<IBoundsData> {
public:
    using CVoUnknown::CVoUnknown;

    // Ignores what it is given, so the check and limit that MoveBy sets have no effect on a
    // MoveInParent command. The mode stays kMustLieInside.
    void Set(BoundsCheck, const std::optional<VoRect>&, const Transform::CoordinateSpace&) override {}
    BoundsCheck GetMode() const override { return BoundsCheck::kMustLieInside; }
    std::optional<VoRect> GetLimit() const override { return kLimit; }
    Transform::CoordinateSpace GetSpace() const override { return Transform::CoordinateSpace::Parent(); }
    // Handing back the parent along with the limit makes the rectangle count in that object's
    // coordinates, so the group's matrix enters into the check.
    ItemLimit GetLimitFor(const UIDRef& item, LastPasteboard&) const override {
        return {GetMode(), kLimit, GetParentRef(item)};
    }
};
DEFINE_HOST_IMPLEMENTATION(LimitInParent);

// An entry with an implementation replaces the interface of the boss it is based on, and an empty
// one takes the interface away.
const BossTable kBosses{
    Boss("MoveInParent"_class, kMoveRelativeCmdBoss, {{IID_IBOUNDSDATA, "LimitInParent"_impl}}),
    Boss("MoveWithSelection"_class, kMoveRelativeCmdBoss, {{IID_IPATHSELECTIONDATA, "PathSelectionData"_impl}}),
    Boss("MoveWithoutData"_class, kMoveRelativeCmdBoss, {{IID_IMOVERELATIVECMDDATA, {}}}),
    Boss("MoveWithoutChecker"_class, kMoveRelativeCmdBoss, {{IID_ICOMMANDCHECKER, {}}}),
    Boss("MoveWithoutLimits"_class, kMoveRelativeCmdBoss, {{IID_IBOUNDSDATA, {}}}),
    Boss("MoveWithoutPoints"_class, kMoveAbsoluteCmdBoss, {{IID_IPOINTLISTDATA, {}}}),
};

class Move : public TransformFixture {
protected:
    // Points are matched to items by index, one for each item, including those that turn out not
    // to move.
    static ErrorCode MoveTo(const UIDList& items, std::vector<VoPoint> points) {
        return NewCommand(kMoveAbsoluteCmdBoss, items).Set<IPointListData>(std::move(points)).Process();
    }

    // The false asks for no announcement before the move; the broadcast test passes true instead.
    // kLimit is set with every check, and with kNone it is not enforced.
    static NewCommand MoveBy(const UIDList& items, VoPoint offset, BoundsCheck check = BoundsCheck::kNone,
                             ClassID command = kMoveRelativeCmdBoss) {
        return NewCommand(command, items).Set<IMoveRelativeCmdData>(offset, false).Set<IBoundsData>(check, kLimit);
    }

    // ASSERT_EQ returns from the function it stands in, so this has to return void. A failure ends
    // the step, not the test that called it.
    static void Step(const NewCommand& drag) { ASSERT_EQ(CmdUtils::ProcessDynamicCommand(drag.Get()), kSuccess); }
};

TEST_F(Move, OffsetsAndTargetsAreOnThePasteboardWhateverTheGroupsMatrix) {
    for (const VoMatrix& matrix : {VoMatrix::Rotation(30), VoMatrix::Scaling(2, 0.5), VoMatrix::Scaling(-1, 1)}) {
        SCOPED_TRACE(matrix);
        // The corner is off the inner origin on purpose: a command that put the origin on the
        // target, not the left top corner, would miss by 5 in each direction.
        const UIDRef item = Rectangle({5, 5, 20, 10});
        SetMatrix(Group(item), matrix);
        const VoRect moved = Bounds(item).MoveRel({7, -3});

        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(MoveBy(item, {7, -3}).Process(), kSuccess); }), "Move Item");
        EXPECT_THAT(Bounds(item), Near(moved));

        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(MoveTo(item, {{100, 200}}), kSuccess); }), "Move Item");
        // The item's matrix applies first and the group's second, which takes the inner corner (5,
        // 5) to the pasteboard.
        EXPECT_THAT((Matrix(item) * matrix).Transform(VoPoint{5, 5}), Near(VoPoint{100, 200}));
        // The group's rotation or scale must not leak into the item's own matrix, not even as a
        // rounding error.
        EXPECT_TRUE(Matrix(item).IsExactlyTranslation());
    }
}

TEST_F(Move, LockedItemsAndObjectsWithoutAMatrixStayWhileTheOthersMove) {
    const UIDRef locked = Rectangle(kBox);
    const UIDRef free = Rectangle(kBox);
    Lock(locked);
    SessionFacilities::Current().usage.recordsTransforms = true;

    EXPECT_EQ(MoveTo({locked, layer, free}, {{1, 1}, {2, 2}, {30, 40}}), kSuccess);
    EXPECT_EQ(MoveBy({locked, layer, free}, {1, 2}).Process(), kSuccess);

    EXPECT_EQ(Bounds(locked), kBox);
    // The free item takes the third point although the two before it do not move: (30, 40) plus
    // (1, 2) gives (31, 42), and the size of 20 by 10 gives the rest.
    EXPECT_EQ(Bounds(free), (VoRect{31, 42, 51, 52}));
    // The two commands leave one transform record between them.
    EXPECT_EQ(SessionFacilities::Current().usage.transforms.size(), 1U);
}

TEST_F(Move, TooFewPointsFailBeforeAnythingIsAnnounced) {
    const UIDList items{Rectangle(kBox), Rectangle(kBox)};
    // Started after the items are made, so that their creation is not in the log.
    const BroadcastLog log(document);
    ExpectNoChange([&] { EXPECT_EQ(MoveTo(items, {{5, 5}}), kFailure); });
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(Move, ItIsAnnouncedAfterwardsAndOnRequestBeforehand) {
    const UIDRef item = Rectangle(kBox);
    // Each call opens its own log, so the counts cover one move and do not add up.
    const auto broadcastsOf = [&](const std::function<void()>& move) {
        const BroadcastLog log(document);
        move();
        return std::ranges::count(log.On(IID_ITRANSFORM_CHANGE), kItemsMovedChange, &BroadcastLog::Entry::change);
    };
    EXPECT_EQ(broadcastsOf([&] { MoveBy(item, {1, 1}).Process(); }), 1);
    EXPECT_EQ(broadcastsOf([&] { MoveBy(item, {}).Set<IMoveRelativeCmdData>(VoPoint{1, 1}, true).Process(); }), 2);
    // The absolute move has no such flag here and is announced both before and after.
    EXPECT_EQ(broadcastsOf([&] { MoveTo(item, {{9, 9}}); }), 2);
}

TEST_F(Move, ADragAddsUpItsUncheckedStepsAndIsOneUndoStep) {
    const UIDRef item = Rectangle(kBox);
    ExpectUndoable([&] {
        NewCommand drag = MoveBy(item, {100, 0}, BoundsCheck::kMustLieInside);
        Step(drag);
        EXPECT_EQ(Bounds(item).LeftTop(), (VoPoint{100, 0}));
        // The offset of a step is added to where the item stands, not to where the drag began:
        // (100, 0) and then (0, 5) gives (100, 5).
        drag.With<IMoveRelativeCmdData>([](auto& data) { data.SetOffset({0, 5}); });
        Step(drag);
        // Finishing neither moves the item again nor holds the steps to the limit, although the
        // box now lies at 100 to 120, well outside it.
        EXPECT_EQ(drag.Process(), kSuccess);
    });
    EXPECT_EQ(Bounds(item).LeftTop(), (VoPoint{100, 5}));
}

TEST_F(Move, ARestartedDragMovesOnceMore) {
    const UIDRef item = Rectangle(kBox);
    ExpectUndoable([&] {
        NewCommand drag = MoveBy(item, {10, 0}, BoundsCheck::kMustLieInside);
        Step(drag);
        // Marked as restarted, the command does its move once more on top of the step: 10 and 10
        // make 20. The box then ends at 40, inside the limit.
        EXPECT_EQ(drag.Set<IDynamicCmdState>(CommandState::kRestarted).Process(), kSuccess);
    });
    EXPECT_EQ(Bounds(item).left, 20);
}

TEST_F(Move, ARefusedDragPutsEachItemBackEvenWhenLocksChangedOnTheWay) {
    const UIDRef late = Rectangle(kBox);
    const UIDRef early = Rectangle(kBox);
    SetMatrix(early, VoMatrix::Translation(0, 20));
    Lock(late);

    // Inside a sequence, so that it is the command that puts them back and not the rollback.
    const CmdUtils::SequenceContext sequence;
    NewCommand drag = MoveBy({late, early}, {15, 0}, BoundsCheck::kMustLieInside);
    Step(drag);
    Query<ILockPosition>(late)->SetLockType(LockType::kUnlock);
    // The late item was locked for the first step, so it has now moved once, to 15, and the early
    // one twice, to 30.
    Step(drag);
    // A third move would take the early item to 45 to 65, past the limit of 50. Putting back has
    // to go item by item, since one offset for both would be wrong for one of them.
    EXPECT_EQ(drag.Set<IDynamicCmdState>(CommandState::kRestarted).Process(), kOutOfBoundsError);

    EXPECT_EQ(Matrix(late), VoMatrix{});
    EXPECT_EQ(Matrix(early), VoMatrix::Translation(0, 20));
}

TEST_F(Move, ARefusedMoveChangesNothing) {
    const UIDRef item = Rectangle(kBox);
    const UIDRef inlined = Anchor(Rectangle(kBox), TextFrame(kBox));
    struct Case {
        UIDRef item;
        BoundsCheck check;
        VoReal distance;
        ErrorCode error;
    };
    // The right edge would come to 20 + 31 = 51, just past 50. For kMustTouch it is the left edge
    // that passes, at 51. The anchored item is held like the first case but reports its own error.
    for (const Case& c : {Case{item, BoundsCheck::kMustLieInside, 31, kOutOfBoundsError},
                          Case{item, BoundsCheck::kMustTouch, 51, kOutOfBoundsError},
                          Case{inlined, BoundsCheck::kDefault, 31, kInlineOutOfBoundsError}}) {
        ExpectNoChange([&] { EXPECT_EQ(MoveBy(c.item, {c.distance, 0}, c.check).Process(), c.error); });
        // Two points less is accepted, at 49 in each case. The undo brings the box back so that
        // cases sharing an item start alike.
        EXPECT_EQ(MoveBy(c.item, {c.distance - 2, 0}, c.check).Process(), kSuccess);
        Undo();
    }
}

TEST_F(Move, AnAbsoluteMoveIsHeldToTheRangeOfARelativeOneAndToFiniteMatrices) {
    const UIDRef item = Rectangle(kBox);
    const UIDRef shrunk = Rectangle(kBox);
    const UIDRef other = Rectangle(kBox);
    // With this vertical scale, reaching y = 1e10 on the pasteboard takes 1e310 in the group's
    // coordinates, which is more than a double can hold.
    SetMatrix(Group(shrunk), VoMatrix::Scaling(0.5, 1e-300));
    const auto onSpread = Query<IGeometry>(spread);
    const VoRect pasteboard = onSpread->GetStrokeBoundingBox(InnerToPasteboardMatrix(onSpread));
    struct Case {
        UIDRef item;
        VoPoint target;
    };
    for (const Case& c : {Case{item, {1.7e308, 0}}, Case{item, {0, pasteboard.top - 32800}}, Case{shrunk, {1, 1e10}}}) {
        // One point too far holds back the others.
        ExpectNoChange([&] { EXPECT_EQ(MoveTo({other, c.item}, {{1, 1}, c.target}), kTooLargeError); });
    }
    // The range is measured from the edge of the pasteboard, not from where the item stands.
    EXPECT_EQ(MoveTo(item, {{pasteboard.right + 32000, 0}}), kSuccess);
}

TEST_F(Move, ALimitMayBeInTheCoordinatesOfAnotherObject) {
    const UIDRef item = Rectangle(kBox);
    SetMatrix(Group(item), VoMatrix::Scaling(2, 2).Rotate(90).Translate(500, 0));
    // Down the page is along the group's x, at half the distance.
    EXPECT_EQ(MoveBy(item, {0, 61}, {}, "MoveInParent"_class).Process(), kOutOfBoundsError);
    // 60 down the page is 30 in the group's coordinates, and the box ends exactly at 50, which
    // still counts as inside. 61 would end at 50.5.
    EXPECT_EQ(MoveBy(item, {0, 60}, {}, "MoveInParent"_class).Process(), kSuccess);
}

TEST_F(Move, APartlySelectedPathIsNotChecked) {
    const UIDRef line = Line({0, 0}, {10, 10});
    PathSelectionList selection;
    // Captures the selection by reference, so the second call sees the point added in between.
    const auto moveAway = [&] {
        return MoveBy(line, {500, 0}, BoundsCheck::kMustTouch, "MoveWithSelection"_class)
            .Set<IPathSelectionData>(selection)
            .Process();
    };
    selection.Add(line, PointSelector::Anchor(0, 0));
    EXPECT_EQ(moveAway(), kSuccess);
    // Both ends of the line are now selected, so it counts as a whole item and the limit applies
    // again.
    selection.Add(line, PointSelector::Anchor(0, 1));
    EXPECT_EQ(moveAway(), kOutOfBoundsError);
}

TEST_F(Move, ItFailsWithoutDataAndIsUncheckedWithoutCheckerOrLimits) {
    const UIDRef item = Rectangle(kBox);
    for (const ClassID boss : {"MoveWithoutData"_class, "MoveWithoutPoints"_class}) {
        ExpectNoChange([&] { EXPECT_EQ(NewCommand(boss, item).Process(), kFailure); });
    }

    EXPECT_EQ(MoveBy(item, {500, 0}, BoundsCheck::kMustTouch, "MoveWithoutChecker"_class).Process(), kSuccess);
    ExpectAssertion("Missing command checker in RotateItemCmd::Do()");
    // Built by hand because MoveBy would set the IBoundsData that this boss lacks.
    EXPECT_EQ(NewCommand("MoveWithoutLimits"_class, item).Set<IMoveRelativeCmdData>(VoPoint{500, 0}, false).Process(),
              kSuccess);
    ExpectAssertion("Missing boundsData");
    // Both moves were carried out in spite of the assertions, 500 each.
    EXPECT_EQ(Bounds(item).left, 1000);
}

TEST_F(Move, PointDataNamesASecondPointOnlyOnceOneIsSet) {
    const auto data = CreateObject<IMovePointCmdData>("MovePointData"_class);
    data->Set(PointSelector::Anchor(0, 2), {3, 4});
    // An index of -1 for both path and point stands for no second point.
    EXPECT_EQ(data->GetSecondSelector(), PointSelector::Anchor(-1, -1));

    data->SetSecondSelector(PointSelector::Anchor(1, 0));
    EXPECT_EQ(data->GetFirstSelector(), PointSelector::Anchor(0, 2));
    EXPECT_EQ(data->GetSecondSelector(), PointSelector::Anchor(1, 0));
    EXPECT_EQ(data->GetPoint(), (VoPoint{3, 4}));
}

}  // namespace
