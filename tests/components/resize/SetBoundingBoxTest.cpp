/*
 * Resizes page items to given rectangles, through the geometry facade or with a command built by
 * hand, and checks the new bounds, the error code and the asserted messages. Three bosses derived
 * from the real command each lose one interface, which shows what the data, the checker and the
 * limits contribute. A failed resize has to leave the document as it was, so resizes that should
 * fail run inside ExpectRefused or ExpectNoChange. The last test turns to the command that sets
 * the bounds of a graphic.
 */
#include "ResizeFixture.h"
#include "host/attributes/IArrowhead.h"
#include "host/commands/Command.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/IRectData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"

namespace {

/// A square of 10 points at the start of a line, and of 20 at its end.
class SquareArrowhead final : public CVoUnknown<IArrowhead> {
public:
    using CVoUnknown::CVoUnknown;

    // The two sides add up to 30, the length that a line with both arrowheads must exceed in the
    // container test below.
    VoRect GetBounds(const IGraphicAttributeOwner&, LineEnd end, const VoLine&, const VoMatrix& matrix) const override {
        const VoReal side = end == LineEnd::kStart ? 10 : 20;
        return matrix.Transform(VoRect{0, 0, side, side});
    }
};

constexpr ClassID kSquareArrowheadBoss = "SquareArrowhead"_class;
// An empty ImplementationID takes the named interface away from the derived command, which
// otherwise behaves like kSetBoundingBoxCmdBoss.
const BossTable kTestBosses{
    Boss(kSquareArrowheadBoss, {{IID_IARROWHEAD, "SquareArrowhead"_impl}}),
    Boss("BoxCmdWithoutData"_class, kSetBoundingBoxCmdBoss, {{IID_ISETBOUNDINGBOXCMDDATA, ImplementationID()}}),
    Boss("BoxCmdWithoutChecker"_class, kSetBoundingBoxCmdBoss, {{IID_ICOMMANDCHECKER, ImplementationID()}}),
    Boss("BoxCmdWithoutLimits"_class, kSetBoundingBoxCmdBoss, {{IID_IBOUNDSDATA, ImplementationID()}}),
};

class SetBoundingBox : public ResizeFixture {
protected:
    // Rectangles are in pasteboard coordinates and belong to the items by position, so both lists
    // need the same length.
    ErrorCode Apply(const UIDList& items, const std::vector<VoRect>& bounds, Geometry::BoundsKind kind = kPath) {
        return geometry->ApplyBoundsCommand(items, kPasteboard, kind, bounds);
    }
};

TEST_F(SetBoundingBox, EachItemGetsItsRectangleWhateverItsGroupAndLock) {
    const auto member = Stroked(Oval({0, 0, 40, 20}), 1);
    SetMatrix(Group({member}), VoMatrix::Scaling(-2, 2).Rotate(90));
    const auto locked = Lock(Stroked(Rectangle({0, 0, 10, 10}), 4));
    const std::vector<VoRect> bounds{{5, 5, 105, 55}, {-20, -20, 20, 0}};

    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Apply({member, locked}, bounds, kStroke), kSuccess); }), "Resize");
    EXPECT_THAT(StrokeBounds(member), Near(bounds[0]));
    // The request was for the stroke bounds, so the path lies half the weight of 4 inside them:
    // -20 + 2 = -18 and 0 - 2 = -2.
    EXPECT_THAT(Bounds(locked), Near(VoRect{-18, -18, 18, -2}));
}

TEST_F(SetBoundingBox, FaultyInputChangesNothing) {
    const auto item = Rectangle({0, 0, 10, 10});
    const UIDList two{item, Group({Line({0, 0}, {9, 0})})};
    const VoRect bounds{0, 0, 5, 5};
    ExpectRefused(kInvalidBoundsError, [&] { return Apply(two, {bounds}); });

    // Without its checker, the command tells the inconsistency itself.
    NewCommand unchecked("BoxCmdWithoutChecker"_class, two);
    unchecked.Set<ISetBoundingBoxCmdData>(std::vector{bounds}, kInner, kPath);
    ExpectRefused(kInvalidBoundsError, [&] { return unchecked.Process(); });
    ExpectAssertion("different lengths");

    // Given a rectangle for each, the same command then finds its way to the space.
    unchecked.Set<ISetBoundingBoxCmdData>(std::vector{bounds, bounds}, kInner, kPath);
    EXPECT_EQ(unchecked.Process(), kSuccess);
    EXPECT_EQ(InnerBounds(item), bounds);
    ExpectAssertion("Missing command checker");

    // The checker is asked directly here, without processing, and finds the mismatch of two items
    // and one rectangle before anything runs.
    NewCommand unrun(kSetBoundingBoxCmdBoss, two);
    unrun.Set<IBoundsData>(BoundsCheck::kDefault).Set<ISetBoundingBoxCmdData>(std::vector{bounds}, kInner, kPath);
    EXPECT_EQ(Query<ICommandChecker>(unrun.Get())->CheckCommand(), kInvalidBoundsError);

    const auto shapeless = NewItem(kPlaceholderItemBoss);
    // The good item comes first, so a resize of it that was not taken back would show up as a
    // change.
    ExpectNoChange([&] { EXPECT_EQ(Apply({item, shapeless}, {bounds, bounds}), kFailure); });
    ExpectNoChange([&] { EXPECT_EQ(Apply(item, {bounds}, Geometry::BoundsKind(7)), kFailure); });
}

TEST_F(SetBoundingBox, BoundsThatCannotBeReachedThroughAFarPasteboardAreRefused) {
    const UIDRef frame = Rectangle({0, 0, 10, 10});
    const UIDRef graphic = Graphic(frame, {0, 0, 5, 5});
    // Seen from inside the group, the top edge asked for below is -1.7e308 - 1.7e308 = -3.4e308,
    // beyond the largest double of about 1.8e308.
    SetMatrix(Group({frame}), VoMatrix::Translation(0, 1.7e308));
    // Found only once the item has its bounds, after the resize was announced.
    ExpectNoChange([&] { EXPECT_EQ(Apply(graphic, {{0, -1.7e308, 20, 1.7e308}}), kTooLargeError); });
}

TEST_F(SetBoundingBox, ACommandFailsWithoutDataAndGoesUncheckedWithoutCheckerOrLimits) {
    // The line lies on the top edge with a stroke of 8, for which a height of 5 leaves no room.
    const auto ruled = [&] { return Group({Rectangle({0, 0, 100, 100}), Stroked(Line({0, 0}, {100, 0}), 8)}); };
    const std::vector<VoRect> tooLow{{0, 0, 100, 5}};
    const UIDRef first = ruled(), second = ruled();
    ExpectRefused(kTooSmallError, [&] { return Apply(first, tooLow); });

    const NewCommand withoutData("BoxCmdWithoutData"_class, first);
    ExpectRefused(kFailure, [&] { return withoutData.Process(); });
    EXPECT_EQ(Query<ICommandChecker>(withoutData.Get())->CheckCommand(), kFailure);
    ExpectAssertion("Missing data");

    NewCommand withoutChecker("BoxCmdWithoutChecker"_class, first), withoutLimits("BoxCmdWithoutLimits"_class, second);
    // This command has limits but no checker to apply them, the other a checker but no limits to
    // apply. Both therefore squeeze their group to the height of 5 that the facade has just
    // refused.
    withoutChecker.Set<IBoundsData>(BoundsCheck::kDefault);
    for (NewCommand* command : {&withoutChecker, &withoutLimits}) {
        EXPECT_EQ(command->Set<ISetBoundingBoxCmdData>(tooLow, kPasteboard, kPath).Process(), kSuccess);
    }
    ExpectAssertion("Missing command checker");
    for (const UIDRef& group : {first, second}) EXPECT_THAT(Bounds(group), Near(tooLow[0]));
}

TEST_F(SetBoundingBox, ARerunKeepsTheFirstWayToTheSpaceUntilItIsRestarted) {
    const auto member = Rectangle({0, 0, 10, 10});
    const auto group = Group({member});
    const VoRect bounds{0, 0, 30, 30};
    NewCommand command(kSetBoundingBoxCmdBoss, member);
    command.Set<ISetBoundingBoxCmdData>(std::vector{bounds}, kPasteboard, kPath).Process();
    // The group moves between the runs, so the way found in the first run no longer leads to the
    // pasteboard.
    SetMatrix(group, VoMatrix::Translation(100, 0));

    // The old way still applies: the member gets 0 to 30 in its own coordinates, which is now 100
    // to 130 horizontally on the pasteboard.
    command.Process();
    EXPECT_EQ(InnerBounds(member), bounds);
    // Restarting makes the command look for the way again, so the bounds are met on the pasteboard
    // itself.
    command.Set<IDynamicCmdState>(CommandState::kRestarted).Process();
    EXPECT_EQ(Bounds(member), bounds);
}

TEST_F(SetBoundingBox, ALineInAContainerStaysLongerThanItsArrowheads) {
    for (const VoPoint along : {VoPoint{1, 0}, VoPoint{0, 1}}) {
        SCOPED_TRACE(along);
        // Swapping the coordinates turns one direction into the other, so the two rounds cover a
        // horizontal and a vertical line through the middle of the box.
        const VoPoint across{along.y, along.x};
        const auto line = Line(across * 50, across * 50 + along * 100);
        With(With(line, kLeftLineEndAttrBoss, kSquareArrowheadBoss), kRightLineEndAttrBoss, kSquareArrowheadBoss);
        const auto group = Group({Rectangle({0, 0, 100, 100}), line});
        // Changes the size along the line and keeps 100 across it: a length of 30 gives {0, 0, 30,
        // 100} for the horizontal line.
        const auto shorten = [&](VoReal length) {
            return Apply(group, {VoRect::Spanning({}, along * length + across * 100)});
        };
        // The arrowheads take 10 + 20 = 30, and a line of just that length is still refused.
        ExpectRefused(kTooSmallError, [&] { return shorten(30); });
        EXPECT_EQ(shorten(31), kSuccess);

        // Nobody looks into a container that is not at the top.
        Group({group});
        // The same group now sits in another one, so even 5, far below the 30 for the arrowheads,
        // is accepted.
        EXPECT_EQ(shorten(5), kSuccess);
    }
}

TEST_F(SetBoundingBox, AContainerStaysHighEnoughForTheStrokeOfALine) {
    // A stroke of 8 reaches 4 to either side of its line. A quarter of the way down, the line has
    // a quarter of the height above it, which comes to 4 at a height of 16. On the edge no height
    // makes room on both sides, and the limit is the whole weight, whatever stroke the box has.
    const struct {
        const char* what;
        VoReal lineAt, boxStroke, leastHeight;
    } cases[] = {
        {"on the edge", 0, 0, 8},
        {"on the edge of a box with a wider stroke", 0, 12, 8},
        {"a quarter of the way down", 25, 0, 16},
    };
    for (const auto& [what, lineAt, boxStroke, leastHeight] : cases) {
        SCOPED_TRACE(what);
        const auto group =
            Group({Stroked(Rectangle({0, 0, 100, 100}), boxStroke), Stroked(Line({0, lineAt}, {100, lineAt}), 8)});
        ExpectRefused(kTooSmallError, [&] { return Apply(group, {{0, 0, 100, leastHeight}}); });
        // The limit itself is refused above, so the smallest height that passes lies just over it.
        EXPECT_EQ(Apply(group, {{0, 0, 100, leastHeight + 0.1}}), kSuccess);
    }
}

TEST_F(SetBoundingBox, GraphicBoundsGoToOneGraphicOnly) {
    const auto first = Graphic(Frame({0, 0, 9, 9}), {0, 0, 9, 9});
    const auto second = Graphic(Frame({0, 0, 9, 9}), {0, 0, 9, 9});
    // The command reports success even for the wrong items, so misuse has to be read from the
    // assertions and the bounds.
    const auto set = [](const UIDList& items) {
        EXPECT_EQ(NewCommand(kSetGraphicBoundsCmdBoss, items).Set<IRectData>(VoRect{1, 2, 3, 4}).Process(), kSuccess);
    };
    ExpectNoChange([&] { set(Parent(first)); });
    ExpectNoChange([&] { set(UIDList(database)); });
    ExpectAssertion("only operates on 1 page item");

    // Two items raise the same message as none, but the first of them still gets the rectangle.
    ExpectUndoable([&] { set({first, second}); });
    ExpectAssertion("only operates on 1 page item");
    EXPECT_EQ(Query<IGraphicBounds>(first)->GetBounds(), (VoRect{1, 2, 3, 4}));
    EXPECT_EQ(Query<IGraphicBounds>(second)->GetBounds(), (VoRect{0, 0, 9, 9}));
}

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SquareArrowhead);
