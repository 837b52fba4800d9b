/*
 * Checks the distribute command by the positions and error codes it leaves. An empty spacing asks
 * Run for even spacing, where the outermost items stay or go to the sides of an area and the rest
 * are spread between them. A number sets a fixed distance, counted from the first item, the area's
 * starting side or the key object. One table covers the kinds on both axes; the other tests cover
 * locks, ties, key objects and input that leaves nothing to do.
 */
#include "AlignFixture.h"

namespace {

using enum AlignTo;
using enum DistributeKind;

constexpr std::optional<VoReal> kEvenly;

class Distribute : public AlignFixture<> {
protected:
    using AlignFixture::AlignFixture;

    static ErrorCode Run(const UIDList& items, int32_t type, std::optional<VoReal> spacing, const UIDRef& key = {}) {
        // The 7 goes along with even spacing too, so positions would show it if the command used
        // it; the test of a forced spacing relies on it.
        return NewDistributeCommand(items, type, spacing.value_or(7), !spacing, key).Process();
    }
};

TEST_F(Distribute, EveryKindSpacesItsEdgesOrGapsOnItsOwnAxis) {
    using Starts = std::array<VoReal, 3>;
    struct Case {
        AlignTo reference;
        std::optional<VoReal> spacing;
        std::array<Starts, 4> starts;  // By starting edges, centres, ending edges and gaps.
    };
    // In the first row, centres at 5 and 80 put medium's at 42.5, so it starts at 32.5. Ends at 10
    // and 100 put its end at 55, so 35. The gaps share 100 - 70 = 30, 15 each, so 25.
    const Case cases[] = {
        {kSelection, kEvenly, {{{0, 30, 60}, {0, 32.5, 60}, {0, 35, 60}, {0, 25, 60}}}},
        {kSelection, 50, {{{0, 50, 100}, {0, 45, 85}, {0, 40, 70}, {0, 60, 130}}}},
        {kKeyObject, 50, {{{-30, 20, 70}, {-25, 20, 60}, {-20, 20, 50}, {-40, 20, 90}}}},
        {kPage, kEvenly, {{{-300, -20, 260}, {-300, -17.5, 260}, {-300, -15, 260}, {-300, -25, 260}}}},
        {kPage, 50, {{{-300, -250, -200}, {-300, -255, -215}, {-300, -260, -230}, {-300, -240, -170}}}},
    };
    const std::pair<DistributeKind, DistributeKind> kinds[] = {
        {kLeftEdges, kTopEdges},
        {kHorizontalCenters, kVerticalCenters},
        {kRightEdges, kBottomEdges},
        {kHorizontalSpace, kVerticalSpace},
    };
    const Starts before{0, 20, 60};
    for (const Case& each : cases) {
        for (std::size_t column = 0; column < std::size(kinds); ++column) {
            for (const bool vertical : {false, true}) {
                const int32_t type = Type(each.reference, vertical ? kinds[column].second : kinds[column].first);
                SCOPED_TRACE(testing::Message() << "type " << type << (each.spacing ? ", spaced" : ", evenly"));
                const UIDRef key = each.reference == kKeyObject ? medium : UIDRef();
                EXPECT_EQ(ExpectUndoable([&] {
                              // Listed out of order, as the command has to sort by position.
                              Run({medium, large, small}, type, each.spacing, key);
                          }),
                          VoString("Distribute"));
                for (int32_t i = 0; i < 3; ++i) {
                    const VoReal start = each.starts[column][i];
                    // The other coordinate must still be the one from before, as a kind acts on
                    // one axis.
                    EXPECT_THAT(Bounds(squares.GetRef(i)).LeftTop(),
                                Near(vertical ? VoPoint{before[i], start} : VoPoint{start, before[i]}));
                }
                Undo();
            }
        }
    }
}

class DistributeOnTwoPages : public Distribute {
protected:
    DistributeOnTwoPages() : Distribute(2) {}
};

TEST_F(DistributeOnTwoPages, TheOutermostItemsReachTheSidesOfEachArea) {
    SetBleed({1, 2, 3, 4});
    // The bleed amounts apply as given, 1 on the left and 3 on the right, whereas the align test
    // expects 3 on both sides of two pages.
    for (const auto& [reference, area] : {std::pair{kPage, VoRect{0, -300, 600, 300}},
                                          {kSpread, {-600, -300, 600, 300}},
                                          {kMargins, {50, -250, 550, 250}},
                                          {kBleed, {-601, -302, 603, 304}}}) {
        Run(squares, Type(reference, kVerticalCenters), kEvenly);
        Run(squares, Type(reference, kRightEdges), kEvenly);
        EXPECT_THAT(VoRect::FromCorners(Bounds(small).LeftTop(), Bounds(large).RightBottom()), Near(area));
        Undo();
        Undo();
    }
}

TEST_F(Distribute, ALockedItemDividesTheSelectionIntoRuns) {
    const UIDList items{small, medium, large, Square(110, 10), Square(200, 10)};
    Lock(large);
    // Large ends one run and begins the next: left edges at 0 and 60 put medium at 30, and those
    // at 60 and 200 put the fourth item at 130. By gaps, (200 - 100 - 10) / 2 = 45 then puts it at
    // 145.
    EXPECT_EQ(Run(items, Type(kSelection, kLeftEdges), kEvenly), kSuccess);
    EXPECT_THAT(Lefts(items), Are({0, 30, 60, 130, 200}));
    EXPECT_EQ(Run(items, Type(kSelection, kHorizontalSpace), kEvenly), kSuccess);
    EXPECT_THAT(Lefts(items), Are({0, 25, 60, 145, 200}));
}

TEST_F(Distribute, LockedItemsAreLeftOutAcrossAnAreaButFailAFixedSpacing) {
    Lock(large);
    ExpectNoChange([&] { EXPECT_EQ(Run(squares, Type(kSelection, kLeftEdges), 50), kItemLockedError); });
    Run(squares, Type(kPage, kLeftEdges), kEvenly);
    EXPECT_THAT(Lefts(squares), Are({-300, 280, 60}));
    // With large locked one free item is left, and it goes to the starting side even when spaced
    // by right edges.
    Run({medium, large}, Type(kMargins, kRightEdges), kEvenly);
    EXPECT_THAT(Lefts(squares), Are({-300, -250, 60}));
}

TEST_F(Distribute, ItemsThatTieKeepTheirStackingOrder) {
    // The tiny offset is within the tolerance, so the three tie, and stacking decides instead of
    // the listed order: small, back, front.
    const UIDRef back = Square(5e-9, 10);
    const UIDRef front = Square(0, 10);
    Run({front, back, small}, Type(kSelection, kLeftEdges), 50);
    EXPECT_THAT(Lefts({small, back, front}), Are({0, 50, 100}));
}

TEST_F(Distribute, ItemsStackOutwardsFromTheKeyObjectOrFollowOneThatIsNotListed) {
    // Medium ends 5 before large, at 55, and small 5 before medium, at 30.
    Run(squares, Type(kKeyObject, kHorizontalSpace), 5, large);
    EXPECT_THAT(Lefts(squares), Are({20, 35, 60}));
    // Large is not listed here, so the others follow its end at 100: small from 105 to 115, then
    // medium at 120.
    Run({small, medium}, Type(kKeyObject, kHorizontalSpace), 5, large);
    EXPECT_THAT(Lefts(squares), Are({105, 120, 60}));
}

TEST_F(Distribute, AnyKeyObjectForcesTheSpacing) {
    // The key object switches even spacing off, so the 7 counts; the selection stays the
    // reference, so medium itself moves.
    Run(squares, Type(kSelection, kLeftEdges), kEvenly, medium);
    EXPECT_THAT(Lefts(squares), Are({0, 7, 14}));
}

TEST_F(Distribute, NothingMovesWithoutEnoughItemsOrAReference) {
    const UIDList locked{Square(200, 10), Square(220, 10)};
    Lock(locked);
    const UIDRef loose = Square(240, 10);
    InOneStep([&] { Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(loose)); });
    ExpectNoChange([&] {
        for (const AlignTo reference : {kPage, kSpread, kMargins, kBleed}) {
            EXPECT_EQ(Run({loose, small}, Type(reference, kLeftEdges), 5), kSuccess);
        }
        EXPECT_EQ(Run({small, large}, Type(kSelection, kLeftEdges), kEvenly), kSuccess);
        EXPECT_EQ(Run(small, Type(kPage, kLeftEdges), kEvenly), kSuccess);
        for (const auto spacing : {kEvenly, std::optional(5.0)}) {
            EXPECT_EQ(Run({}, Type(kSelection, kVerticalSpace), spacing), kSuccess);
            // With both items locked a fixed spacing succeeds too, unlike a list in which just one
            // is locked.
            EXPECT_EQ(Run(locked, Type(kPage, kLeftEdges), spacing), kSuccess);
            EXPECT_EQ(Run(squares, Type(kKeyObject, kLeftEdges), spacing), kSuccess);
        }
        Run(squares, 48, 5);
        ExpectAssertion("Bad distribute type!");
        NewCommand(kDistributeCmdBoss).Process();
        ExpectAssertion("DistributeCmd got bad item list!");
    });
}

}  // namespace
