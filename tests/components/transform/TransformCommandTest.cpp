#include <limits>

#include "host/items/ItemIDs.h"
#include "host/objectmodel/ISession.h"
#include "host/session/ITransformSessionPrefs.h"
#include "host/session/SessionState.h"
#include "host/session/TransformSwitches.h"
#include "host/values/ScopedValue.h"
#include "objectmodel/BossTable.h"
#include "pageitems/state/ILockPosition.h"
#include "pageitems/transform/ITranslateCmdData.h"
#include "pageitems/transform/IVoMatrixListData.h"
#include "session/SessionFacilities.h"
#include "support/TransformFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

const BossTable kIncompleteCommands{
    Boss("TransformWithoutData"_class, kTransformPageItemsCmdBoss, {{IID_ITRANSFORMCMDDATA, {}}}),
    Boss("TransformWithoutChecker"_class, kTransformPageItemsCmdBoss, {{IID_ICOMMANDCHECKER, {}}}),
    Boss("TransformWithoutLimits"_class, kTransformPageItemsCmdBoss, {{IID_IBOUNDSDATA, {}}}),
};

/// Calls a function at each broadcast of a subject on one protocol.
class OnBroadcast final : public IObserver {
public:
    OnBroadcast(const UIDRef& subject, VoIID protocol, std::function<void()> call)
        : subject_(Query<ISubject>(subject)), call_(std::move(call)) {
        subject_->AttachObserver(*this, protocol);
    }
    ~OnBroadcast() { subject_->DetachObserver(*this); }

private:
    void Update(const Notification&, const LazyNotificationData*) override { call_(); }

    InterfacePtr<ISubject> subject_;
    std::function<void()> call_;
};

class TransformCommand : public TransformFixture {
protected:
    static NewCommand Command(const UIDList& items, const Value& value, ClassID boss = kTransformPageItemsCmdBoss) {
        return NewCommand(boss, items).Set<ITransformCmdData>(kPasteboard, kCenter, value, ScalingMode::kKeep);
    }

    static ErrorCode Translate(const UIDList& items, const Origin& from, const Origin& to) {
        return NewCommand(kTranslatePageItemsCmdBoss, items).Set<ITranslateCmdData>(from, to).Process();
    }

    static ErrorCode SetMatrices(const UIDList& items, const std::vector<VoMatrix>& matrices) {
        return NewCommand(kSetVoMatrixCmdBoss, items).Set<IVoMatrixListData>(matrices).Process();
    }

    const UIDRef item = Rectangle({150, 75, 250, 125});
};

TEST_F(TransformCommand, DataKnowsItsContentAndReadsThePreferenceOnce) {
    const auto data = CreateObject<ITransformCmdData>(kTransformPageItemsCmdBoss);
    EXPECT_EQ(data->GetCoordinateSpace(), kPasteboard);
    EXPECT_EQ(data->GetTransformOrigin(), Origin::AtPoint(Space::Inner(), {}).WithSpaceDefaulted());
    EXPECT_EQ(data->GetTransformMatrix(), Value());
    EXPECT_EQ(data->GetMatrixContent(), MatrixContent::kNone);
    data->SetTransformMatrix(Value::Cleared());
    EXPECT_EQ(data->GetMatrixContent(), MatrixContent::kAllButTranslation);
    data->SetTransformMatrix(Value::TranslateBy({1, 0}));
    EXPECT_EQ(data->GetMatrixContent(), MatrixContent::kTranslation);

    const auto preferences = QuerySessionPreferences<ITransformSessionPrefs>();
    InOneStep([&] { preferences->SetKeepScaling(false); });
    EXPECT_EQ(data->GetRedefineScaling(), ScalingMode::kRedefine);
    InOneStep([&] { preferences->SetKeepScaling(true); });
    EXPECT_EQ(data->GetRedefineScaling(), ScalingMode::kRedefine);
    EXPECT_EQ(CreateObject<ITransformCmdData>(kTransformPageItemsCmdBoss)->GetRedefineScaling(), ScalingMode::kKeep);
}

TEST_F(TransformCommand, EachKindIsAppliedNamedCountedAndUndone) {
    struct Case {
        VoMatrix matrix;
        VoRect bounds;
        const char* name;
        TransformUsage usage;
    };
    const Case cases[] = {
        {{1, 0, 0, 1, 10, -5}, {160, 70, 260, 120}, "TransformMoveItem", TransformUsage::kMove},
        {{0, 1, -1, 0, 0, 0}, {175, 50, 225, 150}, "TransformRotateItem", TransformUsage::kRotate},
        {{0, 1, -1, 0, 10, 0}, {185, 50, 235, 150}, "TransformRotateItem", TransformUsage::kRotate},
        {{1, 0, 1, 1, 0, 0}, {125, 75, 275, 125}, "TransformSkewItem", TransformUsage::kSkew},
        {{2, 0, 0, 3, 0, 0}, {100, 25, 300, 175}, "TransformScaleItem", TransformUsage::kScale},
        {{1, 0, 0, -1, 0, 0}, {150, 75, 250, 125}, "TransformFlipItem", TransformUsage::kFlip},
        {{-1, 0, 0, 1, 0, 0}, {150, 75, 250, 125}, "TransformFlipItem", TransformUsage::kFlip},
        {{0, 1, 1, 0, 0, 0}, {175, 50, 225, 150}, "TransformTransformItem", TransformUsage::kGeneral},
        {{2, 0, 1, 1, 0, 0}, {75, 75, 325, 125}, "TransformTransformItem", TransformUsage::kGeneral},
    };
    UsageRecorder& usage = SessionFacilities::Current().usage;
    usage.recordsTransforms = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matrix);
        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Apply(item, Value::By(c.matrix)), kSuccess); }), c.name);
        EXPECT_THAT(Bounds(item), Near(c.bounds));
        EXPECT_THAT(std::exchange(usage.transforms, {}), ElementsAre(Pair(c.usage, item)));
        Undo();
    }
}

TEST_F(TransformCommand, TheSpaceDecidesTheDirectionInsideATurnedGroup) {
    // The item's x axis points left on the pasteboard; the group's points down, at twice the size.
    SetMatrix(item, VoMatrix::Rotation(90));
    SetMatrix(Group(item), VoMatrix{0, 2, -2, 0, 0, 0});
    const VoRect before = Bounds(item);
    for (const auto& [space, offset] :
         {std::pair{kPasteboard, VoPoint{10, 0}}, std::pair{Space::Parent(), VoPoint{0, 20}},
          std::pair{Space::Inner(), VoPoint{-20, 0}}}) {
        EXPECT_EQ(facade->TransformItems(item, space, kCenter, Value::TranslateBy({10, 0})), kSuccess);
        EXPECT_THAT(Bounds(item), Near(VoRect(before).MoveRel(offset)));
        Undo();
    }
}

TEST_F(TransformCommand, RefusedMatricesChangeAndBroadcastNothing) {
    constexpr VoReal kInfinity = std::numeric_limits<VoReal>::infinity();
    const BroadcastLog log(document);
    const std::pair<VoMatrix, ErrorCode> cases[] = {
        {VoMatrix::Scaling(1, 0), kSingularMatrixError},       {VoMatrix::Scaling(1e-5, 1), kTooSmallError},
        {VoMatrix::Scaling(-1e-5, 1), kTooSmallError},         {VoMatrix{0, 1, -1e-5, 0, 0, 0}, kTooSmallError},
        {VoMatrix{1, 0, 57.3, 1, 0, 0}, kSkewTooLargeError},   {VoMatrix{1, 0, -57.3, 1, 0, 0}, kSkewTooLargeError},
        {VoMatrix::Translation(3000, 0), kOutOfBoundsError},   {VoMatrix::Scaling(1000, 1), kTooLargeError},
        {VoMatrix::Translation(kInfinity, 0), kTooLargeError}, {VoMatrix::Scaling(kInfinity, 1), kTooLargeError},
    };
    for (const auto& [matrix, error] : cases) {
        SCOPED_TRACE(matrix);
        ExpectNoChange([&] { EXPECT_EQ(Apply(item, Value::By(matrix)), error); });
    }
    EXPECT_THAT(log.entries, IsEmpty());
    EXPECT_EQ(Apply(item, Value::By({1, 0, 57.29, 1, 0, 0})), kSuccess);
    EXPECT_EQ(Apply(item, Value::By({0, 1e-2, -1, 0, 0, 0})), kSuccess);
}

TEST_F(TransformCommand, ALineHasNoMinimumSize) {
    EXPECT_EQ(Apply(Line({0, 0}, {100, 0}), Value::ScaleBy(1e-5, 1)), kSuccess);
}

TEST_F(TransformCommand, TheBoundsDataSetsTheLimit) {
    const auto moveRight = [&](BoundsCheck mode, VoReal distance) {
        return Command(item, Value::TranslateBy({distance, 0}))
            .Set<IBoundsData>(mode, VoRect{0, 0, 300, 300})
            .Process();
    };
    EXPECT_EQ(moveRight(BoundsCheck::kMustLieInside, 51), kOutOfBoundsError);
    EXPECT_EQ(moveRight(BoundsCheck::kMustLieInside, 50), kSuccess);
    EXPECT_EQ(moveRight(BoundsCheck::kMustTouch, 101), kOutOfBoundsError);
    EXPECT_EQ(moveRight(BoundsCheck::kMustTouch, 99), kSuccess);
    EXPECT_EQ(moveRight(BoundsCheck::kNone, 1e6), kSuccess);
}

TEST_F(TransformCommand, ItFailsWithoutDataAndIsUncheckedWithoutCheckerOrLimits) {
    ExpectNoChange([&] { EXPECT_EQ(NewCommand("TransformWithoutData"_class, item).Process(), kFailure); });
    ExpectAssertion("data");

    const Value far = Value::TranslateBy({5000, 0});
    EXPECT_EQ(Command(item, far, "TransformWithoutLimits"_class).Process(), kSuccess);
    EXPECT_EQ(Command(item, far, "TransformWithoutChecker"_class).Set<IBoundsData>(BoundsCheck::kDefault).Process(),
              kSuccess);
    ExpectAssertion("checker");
    EXPECT_EQ(Matrix(item), VoMatrix::Translation(10'000, 0));
}

TEST_F(TransformCommand, LockedItemsStayUnlessTheSessionOverridesLocks) {
    const UIDRef locked = Rectangle({2200, 0, 2300, 10});  // The move would take it off the pasteboard.
    Lock(locked);
    EXPECT_EQ(Apply({locked, item}, Value::TranslateBy({200, 0})), kSuccess);
    EXPECT_EQ(Matrix(locked), VoMatrix{});
    EXPECT_EQ(Matrix(item), VoMatrix::Translation(200, 0));

    ExpectNoChange([&] { EXPECT_EQ(Apply(locked, Value::TranslateBy({-5, 0})), kItemLockedError); });
    QuerySession<ILockOverride>()->Set(true);
    EXPECT_EQ(Apply(locked, Value::TranslateBy({-5, 0})), kSuccess);
    EXPECT_EQ(Matrix(locked), VoMatrix::Translation(-5, 0));

    // What the command changes, the checker checks.
    ExpectNoChange([&] {
        EXPECT_EQ(Apply(locked, Value::ScaleBy(0, 1)), kSingularMatrixError);
        EXPECT_EQ(Apply(locked, Value::TranslateBy({std::numeric_limits<VoReal>::infinity(), 0})), kTooLargeError);
    });
}

TEST_F(TransformCommand, NoChangeMakesNoStepAndAnObjectWithoutMatrixFails) {
    ExpectNoChange([&] {
        EXPECT_EQ(Apply(item, Value::RotateTo(0)), kSuccess);
        EXPECT_EQ(Command({}, Value::RotateBy(30)).Process(), kSuccess);
        EXPECT_EQ(Apply({item, workspace}, Value::TranslateBy({1, 1})), kFailure);
    });
}

TEST_F(TransformCommand, ObserversHearOfItBeforeAndAfter) {
    const BroadcastLog log(document);
    std::vector<VoReal> seen;
    const OnBroadcast watch(document, IID_ITRANSFORM_CHANGE, [&] { seen.push_back(Bounds(item).left); });
    Apply(item, Value::ScaleBy(2, 1));
    EXPECT_THAT(seen, ElementsAre(150, 100));

    Apply(item, Value::TranslateBy({1, 0}));
    std::vector<ClassID> changes;
    for (const auto& entry : log.On(IID_ITRANSFORM_CHANGE)) changes.push_back(entry.change);
    EXPECT_THAT(changes, ElementsAre(kItemsTransformedChange, kItemsTransformedChange, kItemsTransformedChange,
                                     kItemsMovedChange, kItemsTransformedChange, kItemsMovedChange));
}

TEST_F(TransformCommand, LayoutAdjustmentWaitsWhileAPageIsReshaped) {
    const auto adjusts = QuerySessionPreferences<IAutoLayoutAdjustPrefs>();
    const auto& endedEdits = SessionFacilities::Current().endedLayoutEdits;
    adjusts->Set(true);
    std::vector<bool> seen;
    const OnBroadcast watch(document, IID_IPAGETRANSFORM_CHANGE, [&] { seen.push_back(adjusts->Get()); });

    EXPECT_EQ(Apply(Page(), Value::TranslateBy({1, 0})), kSuccess);
    EXPECT_THAT(endedEdits, IsEmpty());

    EXPECT_EQ(Apply(Page(), Value::RotateBy(90)), kSuccess);
    EXPECT_THAT(seen, ElementsAre(false, false));
    EXPECT_TRUE(adjusts->Get());
    EXPECT_THAT(endedEdits, ElementsAre(database));

    EXPECT_EQ(Apply(Page(), Value::ScaleBy(0, 1)), kSingularMatrixError);
    EXPECT_TRUE(adjusts->Get());
}

TEST_F(TransformCommand, TurningASpreadIsOutsideUndoUnlessTheHostAllowsIt) {
    const BroadcastLog log(document);
    const int steps = UndoCount();
    EXPECT_EQ(Apply(spread, Value::RotateBy(90)), kSuccess);
    EXPECT_THAT(log.On(IID_ISPREADTRANSFORM_CHANGE), SizeIs(2));
    EXPECT_EQ(UndoCount(), steps);
    Undo();
    EXPECT_DOUBLE_EQ(Matrix(spread).GetRotationAngle(), 90);

    ExpectUndoable([&] { Apply(spread, Value::TranslateBy({5, 0})); });
    const ScopedValue allowed(ts_AllowSpreadTransformToUndo, true);
    ExpectUndoable([&] { Apply(spread, Value::RotateBy(90)); });
}

TEST_F(TransformCommand, TranslatingMovesAllByTheFirstItemsOffsetWithoutLimit) {
    const UIDRef other = Rectangle({0, 0, 10, 10});
    ExpectUndoable([&] { Translate({item, other}, kCenter, Origin::AtPoint(kPasteboard, {9200, 0})); });
    EXPECT_THAT(Bounds(item), Near(VoRect{9150, -25, 9250, 25}));
    EXPECT_THAT(Bounds(other), Near(VoRect{9000, -100, 9010, -90}));

    const BroadcastLog log(document);
    ExpectNoChange([&] { EXPECT_EQ(Translate(item, kCenter, kCenter), kSuccess); });
    EXPECT_THAT(log.On(IID_ITRANSFORM_CHANGE), IsEmpty());
}

TEST_F(TransformCommand, TranslatingUnlocksItemsForGood) {
    Lock(item);
    ExpectUndoable([&] { EXPECT_EQ(Translate(item, kCenter, Origin::AtPoint(kPasteboard, {0, 0})), kSuccess); });
    EXPECT_THAT(Bounds(item).Center(), Near(VoPoint{0, 0}));
    EXPECT_TRUE(Query<ILockPosition>(item)->IsUnlocked());
}

TEST_F(TransformCommand, MatricesGoToTheItemsAtTheirIndex) {
    const UIDRef locked = Rectangle({0, 0, 10, 10});
    Lock(locked);
    const VoMatrix singular = VoMatrix::Scaling(0, 2);
    const BroadcastLog log(document);
    EXPECT_EQ(SetMatrices({locked, workspace, item}, {VoMatrix::Rotation(5), {}, singular}), kSuccess);
    EXPECT_EQ(Matrix(locked), VoMatrix{});
    EXPECT_EQ(Matrix(item), singular);
    EXPECT_THAT(log.On(IID_ILAYOUT_CHANGE), SizeIs(3));
    EXPECT_EQ(ExpectUndoable([&] { SetMatrices(item, {VoMatrix::Rotation(5)}); }), "Set Item Matrix");
}

TEST_F(TransformCommand, SettingMatricesNeedsAnUnlockedItemAndAMatrixForEach) {
    const UIDRef locked = Rectangle({0, 0, 10, 10});
    Lock(locked);
    const BroadcastLog log(document);
    ExpectNoChange([&] { EXPECT_EQ(SetMatrices({item, locked}, {VoMatrix::Rotation(5)}), kFailure); });
    EXPECT_THAT(log.entries, IsEmpty());

    ExpectNoChange([&] { EXPECT_EQ(SetMatrices(locked, {VoMatrix::Rotation(5)}), kSuccess); });
    EXPECT_THAT(log.On(IID_ITRANSFORM_CHANGE), SizeIs(2));
    EXPECT_THAT(log.On(IID_ILAYOUT_CHANGE), IsEmpty());

    SetMatrices({}, {});
    ExpectAssertion("SetVoMatrixCmd got bad item list!");
}

}  // namespace
