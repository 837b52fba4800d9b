/*
 * Resizes items, guides and pages in a document and compares the outcome with worked figures.
 * Calls through the facade have their result checked against limits; a directly built command goes
 * without those checks or gets a limit of its own. Each test makes its items first, resizes them,
 * then reads bounds, path points, broadcasts or session state.
 */
#include <ctime>

#include "ResizeFixture.h"
#include "host/commands/Command.h"
#include "host/commands/ErrorMessage.h"
#include "host/document/IPageColumns.h"
#include "host/geometry/IPathGeometry.h"
#include "host/objectmodel/ISession.h"
#include "host/session/SessionState.h"
#include "pageitems/resize/IResizeItemsCmdData.h"
#include "paths/LiveShapeRecorder.h"
#include "session/SessionFacilities.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

class ResizeItems : public ResizeFixture {
protected:
    ErrorCode Resize(const UIDList& items, const Value& value, const Origin& origin = kLeftTop,
                     Geometry::BoundsKind kind = kPath) {
        return geometry->ResizeItems(items, kPasteboard, kind, origin, value);
    }

    /// Nothing is checked until its `IBoundsData` is set.
    static NewCommand Scaling(const UIDList& items, const Value& value,
                              ResizeFlags flags = ResizeFlags::kIndividually) {
        // Bypasses the facade, so a bare command also carries out sizes of 0, which the table of
        // methods needs.
        NewCommand command(kResizeItemsCmdBoss, items);
        return command.Set<IResizeItemsCmdData>(kPasteboard, kPath, kPasteboardOrigin, value, flags);
    }
};

TEST_F(ResizeItems, EveryMethodAndConstraint) {
    using enum Method;
    using enum Constraint;
    // A reshape of 200 by 50 keeps the area, 10000, or the sum of the sides, 250, and reads the
    // given numbers as a ratio: 1 to 16 gives 25 by 400, and 2 to -3 gives 100 by -150. Two zeros
    // mean a square. With one zero that side vanishes, while the other keeps its length under the
    // area rule and takes all 250 under the perimeter rule.
    constexpr VoPoint kWide{200, 50};
    constexpr VoPoint kTall{50, 200};
    const struct {
        VoPoint from;
        // With proportions kept, setting 200 to 100 also halves 50 to 25; otherwise the left-out
        // side stays 50. An unknown method changes nothing and still succeeds.
        Value value;
        VoPoint to;  ///< Negative where the item is mirrored.
    } cases[] = {
        {kWide, Size(kSet, 30, 70), {30, 70}},
        {kWide, Size(kSet, 100, {}), {100, 50}},
        {kWide, Size(kSet, 100, {}, kKeepCurrentProportions), {100, 25}},
        {kWide, Size(kAdd, -20, 5), {180, 55}},
        {kWide, Size(kAdd, {}, 25, kKeepCurrentProportions), {300, 75}},
        {kWide, Size(kMultiply, 2, -3), {400, -150}},
        {kWide, Size(kMultiply, {}, 2, kKeepCurrentProportions), {400, 100}},
        {kWide, Size(kReshapeKeepingArea, 0, 0), {100, 100}},
        {kWide, Size(kReshapeKeepingArea, 1, 16), {25, 400}},
        {kWide, Size(kReshapeKeepingArea, -1, 1), {-100, 100}},
        {kWide, Size(kReshapeKeepingArea, 0, 3), {0, 50}},
        {kWide, Size(kReshapeKeepingArea, 3, 0), {200, 0}},
        {kWide, Size(kReshapeKeepingPerimeter, 0, 0), {125, 125}},
        {kWide, Size(kReshapeKeepingPerimeter, 2, -3), {100, -150}},
        {kWide, Size(kReshapeKeepingPerimeter, 0, 3), {0, 250}},
        {kWide, Size(kReshapeKeepingPerimeter, 3, 0), {250, 0}},
        {kWide, Size(kReshapeKeepingArea, {}, {}, kMakeTallAspect), kTall},
        {kTall, Size(kReshapeKeepingArea, {}, {}, kMakeTallAspect), kTall},
        {kWide, Size(kReshapeKeepingPerimeter, {}, {}, kMakeWideAspect), kWide},
        {kTall, Size(kReshapeKeepingPerimeter, {}, {}, kMakeWideAspect), kWide},
        {kWide, Size(kReshapeKeepingArea, {}, {}, kInvertAspect), kTall},
        {kTall, Size(kReshapeKeepingArea, {}, {}, kInvertAspect), kWide},
        {kWide, Size(Method(9), 2, 2), kWide},
    };
    for (const auto& [from, value, to] : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(value.method) << " to " << to);
        // The origin stays at (0, 0), so the third corner ends at the signed width and height.
        // Bounds alone couldn't show mirroring.
        const auto triangle = Polygon({{0, 0}, {from.x, 0}, from});
        EXPECT_EQ(Scaling(triangle, value).Process(), kSuccess);
        EXPECT_THAT(Query<IPathGeometry>(triangle)->GetPathPoint(0, 2).GetAnchorPoint(), Near(to));
    }
}

TEST_F(ResizeItems, AMemberGetsItsSizeOnThePasteboardAlongItsOwnEdges) {
    for (const VoMatrix& matrix : {VoMatrix::Scaling(2, 4).Rotate(30), VoMatrix::Scaling(-2, 4)}) {
        SCOPED_TRACE(matrix);
        const auto member = Rectangle({10, 10, 50, 30});
        SetMatrix(Group({member, Oval({0, 0, 5, 5})}), matrix);
        // The group's scale is divided out: 200 / 2 = 100 and 40 / 4 = 10 inside the item, counted
        // from its corner (10, 10). The path takes the change, so the member's own matrix stays
        // the identity.
        const auto resize = [&] {
            EXPECT_EQ(geometry->ResizeItems(member, kInner, kPath, kLeftTop, Size(Method::kSet, 200, 40)), kSuccess);
        };
        EXPECT_EQ(ExpectUndoable(resize), "Resize Item");
        EXPECT_THAT(InnerBounds(member), Near(VoRect{10, 10, 110, 20}));
        EXPECT_TRUE(Matrix(member).IsIdentity());
    }
}

TEST_F(ResizeItems, EachUnlockedItemGrowsFromItsOwnOrigin) {
    const auto first = Rectangle({0, 0, 10, 10});
    const auto locked = Lock(Rectangle({20, 0, 30, 10}));
    const auto last = Rectangle({40, 0, 60, 10});
    auto& usage = SessionFacilities::Current().usage;
    usage.recordsTransforms = true;
    const BroadcastLog log(document);

    const UIDList items{first, locked, NewItem(kPlaceholderItemBoss), last};
    // Each item keeps its own centre: 5 gives -15 to 25, and 50 gives 30 to 70. The locked item
    // and the one without geometry are passed over without failing the call.
    EXPECT_EQ(Resize(items, Size(Method::kSet, 40, 10), Origin::CenterOfPathBounds()), kSuccess);
    EXPECT_EQ(Bounds(first), (VoRect{-15, 0, 25, 10}));
    EXPECT_EQ(Bounds(locked), (VoRect{20, 0, 30, 10}));
    EXPECT_EQ(Bounds(last), (VoRect{30, 0, 70, 10}));
    EXPECT_THAT(usage.transforms,
                ElementsAre(Pair(TransformUsage::kResize, first), Pair(TransformUsage::kResize, last)));
    EXPECT_THAT(log.On(IID_IGEOMETRY_CHANGE), SizeIs(2));
    EXPECT_THAT(log.On(IID_IPAGESIZE_CHANGE), SizeIs(0));
}

TEST_F(ResizeItems, AnExtentOfZeroStaysZero) {
    const auto upright = Line({0, 0}, {0, 10});
    const auto level = Line({0, 0}, {10, 0});
    // The line has no width to scale, so 50 and then 5 more have no effect on it, while the height
    // goes from 10 to 30 to 40.
    EXPECT_EQ(Resize(upright, Size(Method::kSet, 50, 30)), kSuccess);
    EXPECT_EQ(Resize(upright, Size(Method::kAdd, 5, 10)), kSuccess);
    ExpectAssertion("provided_x) == 0.");
    EXPECT_EQ(Bounds(upright), (VoRect{0, 0, 0, 40}));

    for (const Method method : {Method::kReshapeKeepingArea, Method::kReshapeKeepingPerimeter}) {
        ExpectNoChange([&] { EXPECT_EQ(Resize({upright, level}, Size(method, 1, 1)), kSuccess); });
        ExpectAssertion("oneHeight");
    }
}

TEST_F(ResizeItems, ASingleItemMayNotDegenerate) {
    const auto upright = Stroked(Line({0, 0}, {0, 10}), 1);
    const auto level = Stroked(Line({0, 0}, {10, 0}), 1);
    const auto point = Stroked(Polygon({{5, 5}}), 1);
    const auto box = Stroked(Rectangle({0, 0, 20, 20}), 5);
    // The box is 25 wide with its stroke of 5. A width of 10 leaves a path of 5 and is accepted
    // further down; 9.9 is refused.
    const struct {
        UIDRef item;
        Value value;
        ErrorCode error;
    } cases[] = {
        {upright, Times(2, 1), kDegenerateResizeError}, {level, Times(1, 2), kDegenerateResizeError},
        {point, Times(2, 1), kDegenerateResizeError},   {point, Times(1, 2), kDegenerateResizeError},
        {box, Times(1, 0), kDegenerateResizeError},     {box, Size(Method::kSet, 9.9, 25), kTooSmallError},
    };
    for (const auto& [item, value, error] : cases) {
        ExpectRefused(error, [&] { return Resize(item, value, kLeftTop, kStroke); });
    }
    EXPECT_EQ(Resize(upright, Times(1, 2), kLeftTop, kStroke), kSuccess);
    EXPECT_EQ(Resize(box, Size(Method::kSet, 10, 25), kLeftTop, kStroke), kSuccess);
    // Alone, the upright line was refused these factors; beside a box they succeed.
    EXPECT_EQ(Resize({upright, box}, Times(2, 1), kLeftTop, kStroke), kSuccess);
}

TEST_F(ResizeItems, TheNewOutlineIsHeldToTheLimit) {
    using enum BoundsCheck;
    const auto item = Rectangle({10, 10, 20, 20});  // Becomes (100, 100, 200, 200).
    // Touching means overlapping, not holding a corner: the band from 140 to 160 crosses the
    // outline, and the small square lies within it. Lying inside allows shared edges, so 200
    // passes and 199 doesn't. An unknown mode checks nothing.
    const struct {
        BoundsCheck mode;
        VoRect limit;
        ErrorCode error;
    } cases[] = {
        {kMustTouch, {0, 0, 99, 99}, kOutOfBoundsError},    {kMustTouch, {0, 0, 101, 101}, kSuccess},
        {kMustTouch, {0, 140, 300, 160}, kSuccess},         {kMustTouch, {140, 140, 160, 160}, kSuccess},
        {kMustLieInside, {0, 0, 199, 300}, kTooLargeError}, {kMustLieInside, {0, 0, 200, 200}, kSuccess},
        {BoundsCheck(9), {0, 0, 1, 1}, kSuccess},
    };
    for (const auto& [mode, limit, error] : cases) {
        SCOPED_TRACE(limit);
        const NewCommand command = Scaling(item, Times(10, 10)).Set<IBoundsData>(mode, limit);
        EXPECT_EQ(Query<ICommandChecker>(command.Get())->CheckCommand(), error);
        if (error != kSuccess) ExpectRefused(error, [&] { return command.Process(); });
    }
    ExpectRefused(kOutOfBoundsError, [&] { return Resize(item, Times(1000, 1), kPasteboardOrigin); });
}

TEST_F(ResizeItems, GuidesAndWhatIsResizedAsAGroupAreSpreadApart) {
    const UIDList guides{VerticalGuide(10), VerticalGuide(20), Lock(VerticalGuide(30)), VerticalGuide(50)};
    // Distances grow from the leftmost guide: 10 + 10 * 3 = 40 and 10 + 40 * 3 = 130. The locked
    // guide stays at 30.
    ExpectUndoable([&] { EXPECT_EQ(Resize(guides, Times(3, 1)), kSuccess); });
    std::vector<VoReal> places;
    for (const UIDRef guide : guides) places.push_back(Bounds(guide).left);
    EXPECT_THAT(places, ElementsAre(10, 40, 30, 130));

    const auto near = Rectangle({0, 0, 10, 10});
    const auto turned = Rectangle({0, -50, 5, -45});
    SetMatrix(Group({turned}), VoMatrix::Scaling(2, 2).Rotate(90));  // At (90, 0, 100, 10).
    // The items keep their sizes while the span of 100 grows to 200. Each keeps its share of the
    // free room: 90 of 90 before becomes 190 of 190.
    EXPECT_EQ(Scaling({near, turned}, Times(2, 1), ResizeFlags::kAsGroup).Process(), kSuccess);
    EXPECT_EQ(Bounds(near), (VoRect{0, 0, 10, 10}));
    EXPECT_EQ(Bounds(turned), (VoRect{190, 0, 200, 10}));
}

TEST_F(ResizeItems, AnItemThatRefusesAWidthKeepsItsPlaceAmongTheOthers) {
    const auto backdrop = Rectangle({0, 0, 120, 100});
    const auto thick = Stroked(Rectangle({55, 15, 65, 25}), 10);  // With its stroke, 20 wide and in the middle.
    // A quarter of 20 is too narrow for a stroke of 10, so the width stays 20. Half of the free
    // room lay to its left, 50 of 100, and half of 30 - 20 puts it at 5. The height still doubles.
    EXPECT_EQ(Resize({backdrop, thick}, Times(0.25, 2), kPasteboardOrigin, kStroke), kSuccess);
    EXPECT_EQ(Bounds(backdrop), (VoRect{0, 0, 30, 200}));
    EXPECT_EQ(StrokeBounds(thick), (VoRect{5, 20, 25, 60}));
}

TEST_F(ResizeItems, AnItemThatRefusesAHeightIsStillMirroredOnce) {
    const auto thick = Stroked(Polygon({{5, 5}, {35, 5}, {35, 15}}), 10);
    // A height of 5 is refused, so 20 stays. The item filled the old height and has no share of
    // free room to keep, so it is centred on the new span from 0 to 5: 2.5 - 10 = -7.5.
    EXPECT_EQ(Resize({thick, Rectangle({0, 0, 40, 20})}, Times(-1, 0.25), kPasteboardOrigin, kStroke), kSuccess);
    EXPECT_EQ(StrokeBounds(thick), (VoRect{-40, -7.5, 0, 12.5}));
    // The bounds would be the same without mirroring, but the first corner tells: mirrored once it
    // goes from 5 to -5, merely moved it would be at -35.
    EXPECT_EQ(Query<IPathGeometry>(thick)->GetPathPoint(0, 0).GetAnchorPoint().x, -5);
}

TEST_F(ResizeItems, AnItemThatCannotEvenMoveFailsTheCommand) {
    const UIDList items{Rectangle({0, 0, 10, 10}), spread};
    // The spread comes last, yet the rectangle before it must come out unchanged too: the command
    // fails as a whole.
    ExpectNoChange([&] { EXPECT_EQ(Resize(items, Times(2, 1)), kFailure); });
}

TEST_F(ResizeItems, APageMustHoldItsMarginsAndColumnsWithinTheHostsLimits) {
    const auto resize = [&](VoReal width, VoReal height) { return Resize(Page(), Size(Method::kSet, width, height)); };
    // Three columns need two gaps of 10 and a point each. With the margins that makes 95, asked of
    // the height when they are stacked and of the width when side by side, so 94 fails in that
    // direction.
    const auto setColumns = [&](ColumnDirection direction) {
        InOneStep([&] { Query<IPageColumns>(Page())->SetColumns({3, 10, direction}); });
    };
    // The margins take 72 points, and the columns 23.
    setColumns(ColumnDirection::kDown);
    ExpectRefused(kMarginsDoNotFitError, [&] { return resize(71, 500); });
    ExpectRefused(kMarginsDoNotFitError, [&] { return resize(500, 94); });
    setColumns(ColumnDirection::kAcross);
    ExpectRefused(kMarginsDoNotFitError, [&] { return resize(94, 500); });
    ExpectRefused(kPageSizeError, [&] { return resize(500, 14401); });
    EXPECT_THAT(ErrorUtils::VoGetGlobalErrorString().ToUTF8(), testing::HasSubstr("between 1 and 14400"));

    ExpectUndoable([&] { EXPECT_EQ(resize(95, 72), kSuccess); });
    EXPECT_EQ(Bounds(Page()).Dimensions(), (VoPoint{95, 72}));
    EXPECT_TRUE(ErrorUtils::VoGetGlobalErrorString().IsEmpty());
}

/// Notes at each broadcast whether the host may adjust the layout.
struct AdjustmentWatcher final : IObserver {
    // Reads the preference during the broadcast, since it is back on once the resize returns.
    void Update(const Notification&, const LazyNotificationData*) override {
        seen.push_back(QuerySessionPreferences<IAutoLayoutAdjustPrefs>()->Get());
    }
    std::vector<bool> seen;
};

TEST_F(ResizeItems, PagesAreAnnouncedWithLayoutAdjustmentHeldOff) {
    const auto adjusts = QuerySessionPreferences<IAutoLayoutAdjustPrefs>();
    adjusts->Set(true);
    const auto item = Rectangle({0, 0, 10, 10});
    const auto watch = [&](const UIDList& items) {
        AdjustmentWatcher watcher;
        Query<ISubject>(document)->AttachObserver(watcher, IID_IPAGESIZE_CHANGE);
        EXPECT_EQ(Resize(items, Times(1.5, 1)), kSuccess);
        Query<ISubject>(document)->DetachObserver(watcher);
        EXPECT_TRUE(adjusts->Get());
        return watcher.seen;
    };
    // Order changes the number of broadcasts: a page after another item brings two, a page in
    // front brings one.
    EXPECT_THAT(watch({item, Page()}), ElementsAre(false, false));
    EXPECT_THAT(watch({Page(), item}), ElementsAre(false));

    // With this workspace preference set, adjustment stays on while the page is announced.
    InOneStep([&] { Query<IBoolData>(workspace, IID_ILAYOUTADJUSTMENTPREFS)->Set(true); });
    EXPECT_THAT(watch(Page()), ElementsAre(true, true));
}

TEST_F(ResizeItems, TheHostHearsOfRotatedItemsThatAreNotResizedAlone) {
    const auto turned = [&](VoReal degrees) {
        const auto item = Rectangle({0, 0, 10, 10});
        SetMatrix(item, VoMatrix::Rotation(degrees));
        return item;
    };
    // Quarter turns aren't reported, nor is the slanted item's first resize, when it was the sole
    // item. For a group the search goes down two levels, to the member at -45 degrees.
    const auto slanted = turned(30);
    const auto member = turned(-45);
    Resize(slanted, Times(2, 1));
    Resize({slanted, turned(270)}, Times(2, 1));
    Resize(Group({Group({member}), turned(90)}), Times(2, 1));
    EXPECT_THAT(LiveShapeRecorder::Current().rotatedItems, ElementsAre(slanted, member));
}

TEST_F(ResizeItems, TimeGrowsInProportionToTheMembersOfOneGroup) {
    const auto timeFor = [&](int count) {
        UIDList members;
        InOneStep([&] {
            for (int i = 0; i < count; ++i) members.Append(Rectangle({i * 0.1, 0, i * 0.1 + 5, 5}));
        });
        Group(members);
        std::clock_t least = std::numeric_limits<std::clock_t>::max();
        for (int run = 0; run < 3; ++run) {
            const std::clock_t start = std::clock();
            EXPECT_EQ(Resize(members, Size(Method::kAdd, 1, 1), kLeftTop, kStroke), kSuccess);
            least = std::min(least, std::clock() - start);
        }
        return least;
    };
    // Linear work would take about 16 times as long, and the bound of 64 sits a factor of 4 from
    // both that and 256.
    const auto few = timeFor(100);
    // Sixteen times as many would take 256 times as long if each member measured the others.
    EXPECT_LT(timeFor(1600), few * 64);
}

}  // namespace
