/*
 * Checks the align command by the positions it leaves, then the commands that store the align-to
 * choice and the distribute offsets. Run expects success, so tests that leave the command nothing
 * to do also check that this is no failure. In the two-page tests the pages meet at 0: the left
 * one spans -600 to 0 and the right one 0 to 600, both from -300 to 300 vertically.
 */
#include "AlignFixture.h"
#include "host/attributes/Attribute.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/geometry/IBoundsData.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/BossTable.h"

namespace {

using enum AlignTo;
using enum AlignEdge;

// Adds a bounds interface to the ordinary align command, through which a test can hand it a limit
// for the moves.
const BossTable kTestBosses{Boss("LimitedAlignCmd"_class, kAlignCmdBoss, {{IID_IBOUNDSDATA, "BoundsData"_impl}})};

/// The squares lie on the right one of two pages.
class Align : public AlignFixture<> {
protected:
    Align() : AlignFixture(2) {}

    static void Run(const UIDList& items, int32_t type, const UIDRef& key = {}) {
        EXPECT_EQ(NewAlignCommand(items, type, key).Process(), kSuccess);
    }
};

TEST_F(Align, EveryTypePutsItsEdgeOnThatOfItsReference) {
    SetBleed({1, 2, 3, 4});
    InOneStep([&] { Query<IPageMargins>(Page(1))->SetMargins({15, 25, 35, 45}); });
    // Listed by the reference's number. The margins leave 0 + 15, -300 + 25, 600 - 35 and 300 -
    // 45; the bleed reaches 3 beyond both outer sides of the spread.
    const VoRect references[] = {
        {0, 0, 100, 100},       {20, 20, 40, 40},     {0, -300, 600, 300},
        {-600, -300, 600, 300}, {15, -275, 565, 255}, {-603, -302, 603, 304},
    };
    for (int32_t type = 0; type < 36; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(ExpectUndoable([&] { Run(squares, type, medium); }), VoString("Align"));

        // A type is six times the reference plus the edge: 14 is 2 * 6 + 2, the page's right edge,
        // which puts small at 600 - 10 = 590.
        const auto [left, top, right, bottom] = references[type / 6];
        for (const auto& [item, at, size] : {std::tuple{small, 0., 10.}, {medium, 20., 20.}, {large, 60., 40.}}) {
            const VoPoint corners[] = {
                {left, at}, {(left + right - size) / 2, at}, {right - size, at},
                {at, top},  {at, (top + bottom - size) / 2}, {at, bottom - size},
            };
            EXPECT_THAT(Bounds(item), Near(VoRect{0, 0, size, size}.MoveRel(corners[type % 6])));
        }
        Undo();
    }
}

TEST_F(Align, ItemsCountWithTheirStrokes) {
    // Half of the stroke of 8 lies outside, so large ends at 104 and small goes to 94, though
    // Bounds still gives 60 for large.
    Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kStrokeWeightAttrBoss, 8.0)}, large);
    Run(squares, Type(kSelection, kRight));
    EXPECT_THAT(Lefts(squares), Are({94, 84, 60}));
}

TEST_F(Align, LockedItemsStayAndAreTheReference) {
    // The selection starts at 0, but the locked square at 20 can't move, so the others go to it.
    Lock(medium);
    Run(squares, Type(kSelection, kLeft));
    EXPECT_THAT(Lefts(squares), Are({20, 20, 20}));

    Lock(squares);
    ExpectNoChange([&] { Run(squares, Type(kPage, kRight)); });
}

TEST_F(Align, TheReferenceIsClippedToThePasteboard) {
    // Though the item ends at edge + 50, it counts as ending at the edge; aligned there, its width
    // of 60 makes it start at edge - 60.
    const VoReal edge = Bounds(spread).right;
    const UIDRef overhanging = Rectangle({edge - 10, 0, edge + 50, 10});
    Run(small, Type(kKeyObject, kRight), overhanging);
    Run({medium, overhanging}, Type(kSelection, kRight));
    EXPECT_THAT(Lefts({small, medium, overhanging}), Are({edge - 10, edge - 20, edge - 60}));
}

TEST_F(Align, ItemsBesideThePagesGoToTheFirstPage) {
    // It lies to the right of both pages, yet its right edge goes to 0, where the left page ends.
    const UIDRef beside = Rectangle({700, 0, 710, 10});
    Run(beside, Type(kPage, kRight));
    EXPECT_THAT(Lefts(beside), Are({-10}));
}

TEST_F(Align, TheMarginsTurnWithTheirPage) {
    InOneStep([&] { Query<IPageMargins>(Page(1))->SetMargins({15, 25, 35, 45}); });
    SetMatrix(Page(1), {0, 1, -1, 0, 600, -300});  // A quarter turn in place, which takes the bottom to the left.
    // The bottom margin of 45 now bounds the left, and the left margin of 15 the top, at -300 + 15
    // = -285.
    Run(small, Type(kMargins, kLeft));
    Run(small, Type(kMargins, kTop));
    EXPECT_THAT(Bounds(small).LeftTop(), Near(VoPoint{45, -285}));
}

TEST_F(Align, ALineWithoutThicknessFindsItsPage) {
    // Its bounds have no height, so the search for its page must not take them for empty.
    const UIDRef line = Line({100, 0}, {200, 0});
    Run(line, Type(kPage, kRight));
    EXPECT_THAT(Lefts(line), Are({500}));
}

TEST_F(Align, ASinglePageHasItsBleedAsGiven) {
    SetBleed({1, 2, 3, 4});
    const UIDRef single = AddSpread({.width = 600});
    const UIDRef item = Rectangle({0, 0, 10, 10}, LayerOf(single));
    // The item starts at the middle of the added page, so results are measured from there; the
    // right bleed gives 300 + 3 - 10 = 293.
    const VoReal center = Bounds(item).left;
    Run(item, Type(kBleed, kLeft));
    EXPECT_THAT(Lefts(item), Are({center - 301}));
    Run(item, Type(kBleed, kRight));
    EXPECT_THAT(Lefts(item), Are({center + 293}));
}

TEST_F(Align, NothingMovesWithoutAReferenceOrANeed) {
    const UIDRef loose = Square(200, 10);
    InOneStep([&] { Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(loose)); });
    // Off by less than the tolerance, so it counts as already aligned.
    const UIDRef almost = Square(5e-9, 10);
    ExpectNoChange([&] {
        Run({small, almost}, Type(kSelection, kLeft));
        Run({}, Type(kSelection, kLeft));
        Run(squares, Type(kKeyObject, kLeft));
        for (const AlignTo reference : {kPage, kSpread, kMargins, kBleed}) {
            Run(loose, Type(reference, kLeft));
            Run(loose, Type(reference, kTop));
        }
        Run(squares, 36);
        ExpectAssertion("Bad align type!");
        NewCommand(kAlignCmdBoss).Process();
        ExpectAssertion("AlignCmd got bad item list!");
    });
}

TEST_F(Align, AMoveBeyondTheCommandsLimitFailsItAndTakesBackTheOthers) {
    const auto alignWithin = [&](const VoRect& limit) {
        return NewCommand("LimitedAlignCmd"_class, squares)
            .Set<IIntData>(Type(kPage, kRight))
            .Set<IBoundsData>(BoundsCheck::kMustLieInside, limit)
            .Process();
    };
    // At the page's right edge small and medium fit above 50, but large reaches down to 100, and
    // its failure must undo their moves too. The empty limit below restricts nothing.
    ExpectNoChange([&] { EXPECT_EQ(alignWithin({0, 0, 600, 50}), kOutOfBoundsError); });
    EXPECT_EQ(alignWithin({}), kSuccess);
    EXPECT_THAT(Lefts(squares), Are({590, 580, 560}));
}

using AlignSettings = SessionFixture;

TEST_F(AlignSettings, TheAlignToChoiceIsStoredAndBroadcast) {
    const auto settings = QuerySessionPreferences<IActionIDData>();
    const BroadcastLog log(GetUIDRef(settings));
    ExpectUndoable([] { NewSetAlignToCommand(AlignToAction::kBleed).Process(); });
    EXPECT_EQ(settings->GetActionID(), AlignToAction::kBleed);
    EXPECT_EQ(log.On(IID_IACTIONIDDATA).at(0).change, kAlignSettingsChange);
    ExpectNoChange([] { NewSetAlignToCommand(AlignToAction::kBleed).Process(); });
}

TEST_F(AlignSettings, EachOffsetRecordIsStoredAndBroadcastOnItsOwn) {
    for (const OffsetRecord record : {OffsetRecord::kEdges, OffsetRecord::kSpaces}) {
        const auto data = QuerySessionPreferences<IDistributeOffsetData>(IIDOf(record));
        const auto command = [&](ClassID id) { return NewCommand(id).Set<IDistributeSpaceFlagData>(record); };
        // On the second pass this also shows that changing the first record left the other alone.
        EXPECT_FALSE(data->IsOffsetEnabled());
        EXPECT_EQ(data->GetOffset(), 0);

        const BroadcastLog log(GetUIDRef(data));
        ExpectUndoable([&] { command(kSetDistributeOffsetStateCmdBoss).Set<IBoolData>(true).Process(); });
        ExpectUndoable([&] { command(kSetDistributeOffsetCmdBoss).Set<IRealData>(12).Process(); });
        // A difference of 5e-9 counts as none, so the stored 12 stays exact.
        ExpectNoChange([&] { command(kSetDistributeOffsetCmdBoss).Set<IRealData>(12 + 5e-9).Process(); });
        EXPECT_TRUE(data->IsOffsetEnabled());
        EXPECT_EQ(data->GetOffset(), 12);
        EXPECT_EQ(log.On(IIDOf(record)).at(0).change, kSetDistributeOffsetCmdBoss);
    }
}

}  // namespace
