/*
 * Covers the three place commands, which put an item in a layer, in a new frame or in an existing
 * frame, and the place gun that can supply the item. Load takes an image out of the page hierarchy
 * and into the document's gun. FromGun builds a command that takes its item from there, and Given
 * builds one that gets it in its item list. The tests compare bounds, parents and the lists in
 * PlaceGunUtils, and also exercise the gun's ring order, its saving and a damaged entry.
 */
#include "database/StoredData.h"
#include "host/commands/CommandData.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IShape.h"
#include "host/placing/IPlaceGun.h"
#include "objectmodel/ObjectModel.h"
#include "pageitems/creation/IPlacePIData.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "placing/PlaceGunUtils.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

namespace {

using testing::ElementsAre;
using Points = std::vector<VoPoint>;

class Placing : public DocumentFixture {
protected:
    /// An image of 40 by 20 in the place gun.
    UIDRef Load() {
        const UIDRef image = Graphic(Frame({0, 0, 1, 1}, LayerOf(AddSpread())), {5, 5, 45, 25});
        InOneStep([&] {
            Query<IHierarchy>(Parent(image))->Remove(Query<IHierarchy>(image));
            Gun()->Load(image.uid);
        });
        return image;
    }

    InterfacePtr<IPlaceGun> Gun() const { return Query<IPlaceGun>(document); }

    // The true names the gun as the source, so the command gets no item list. isGunFrame is a
    // separate flag, set only in tests that ask for a new frame.
    static NewCommand FromGun(ClassID command, const UIDRef& to, IPlacePIData::Points points, bool isGunFrame = false) {
        return NewCommand(command).Set<IPlacePIData>(to, points, true, isGunFrame);
    }

    static NewCommand Given(ClassID command, const UIDList& item, const UIDRef& to, IPlacePIData::Points points) {
        return NewCommand(command, item).Set<IPlacePIData>(to, points, false);
    }
};

TEST_F(Placing, OnePointMovesAnItemAndTwoAlsoSizeIt) {
    const UIDRef image = Load();
    const BroadcastLog log(document);
    EXPECT_THAT(FromGun(kPlacePICmdBoss, layer, Points{{100, 50}}).ProcessForItems(), ElementsAre(image));
    // One point sets the top left corner: the bounds {5, 5, 45, 25} keep their size of 40 by 20
    // and move to (100, 50).
    EXPECT_EQ(Bounds(image), (VoRect{100, 50, 140, 70}));
    EXPECT_EQ(Parent(image), layer);
    const auto heard = log.On(IID_IHIERARCHY_CHANGE);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(std::pair(heard[0].change, heard[0].origin), std::pair(kNewPageItemCmdBoss, layer.uid));
    EXPECT_EQ(heard[1].change, kAddToHierarchyCmdBoss);
    EXPECT_FALSE(QuerySession<IBoolData>(IID_IPLACEITEMNOTIFYING)->Get());
    EXPECT_TRUE(PlaceGunUtils::Get().placedItems.empty());

    const UIDRef item = Rectangle({0, 0, 10, 10});
    SetMatrix(item, {2, 0, 0, 4, 7, 7});
    const UIDRef front = LayerOf(spread, AddLayer({}));
    EXPECT_EQ(ExpectUndoable([&] {
                  Given(kPlacePICmdBoss, item, front, Points{{90, 20}, {30, 60}}).Process();
              }),
              "Place Item");
    // The corners need not come top left first: (90, 20) and (30, 60) give {30, 20, 90, 60}, and
    // the scale that the item had does not matter.
    EXPECT_EQ(Bounds(item), (VoRect{30, 20, 90, 60}));
    EXPECT_EQ(Parent(item), front);
    EXPECT_THAT(PlaceGunUtils::Get().placedItems, ElementsAre(item));
}

TEST_F(Placing, AnItemThatCannotBePositionedGoesBackToItsPlace) {
    const UIDRef item = NewItem(kPlaceholderItemBoss);  // It has no bounds to set.
    const UIDRef above = Rectangle({0, 0, 5, 5});
    const UIDRef front = LayerOf(spread, AddLayer({}));
    InOneStep([&] {
        const GlobalErrorStatePreserver goesOn;
        EXPECT_NE(Given(kPlacePICmdBoss, item, front, Points{{10, 10}, {20, 20}}).Process(), kSuccess);
    });
    // The item returns to its old index as well as its old parent, below the rectangle that was
    // made after it.
    EXPECT_THAT(Children(layer), ElementsAre(item, above));
    EXPECT_TRUE(Matrix(item).IsIdentity());
}

TEST_F(Placing, ANewFrameComesFromTheItemOrFromTwoCorners) {
    const UIDRef image = Load();
    const UIDRef frame = FromGun(kPlaceGraphicFrameCmdBoss, layer, Points{{100, 50}}, true).ProcessForItems().First();
    // With a new frame, one point is an offset and not a corner: {5, 5, 45, 25} moved by (100, 50)
    // gives {105, 55, 145, 75}.
    EXPECT_EQ(Bounds(frame), (VoRect{105, 55, 145, 75}));
    EXPECT_EQ(Bounds(image), Bounds(frame));
    EXPECT_EQ(Parent(frame), layer);
    EXPECT_EQ(Parent(image), frame);
    EXPECT_TRUE(Query<IGraphicFrameData>(frame)->IsGraphicFrame());
    EXPECT_FALSE(Gun()->GetCurrentItem());
    EXPECT_THAT(PlaceGunUtils::Get().placedFrames, ElementsAre(frame));

    const UIDRef next =
        Given(kPlaceGraphicFrameCmdBoss, image, layer, Points{{-50, -60}, {-40, 0}}).ProcessForItems().First();
    EXPECT_EQ(Bounds(next), (VoRect{-50, -60, -40, 0}));
    // Two corners size only the frame. The image keeps its 40 by 20 from the same top left corner,
    // so it reaches 30 past the frame's right edge.
    EXPECT_EQ(Bounds(image), (VoRect{-50, -60, -10, -40}));
    EXPECT_TRUE(Children(frame).empty());
    // This frame was placed without the gun, so it is not added to the list.
    EXPECT_EQ(PlaceGunUtils::Get().placedFrames.size(), 1u);
}

TEST_F(Placing, AnItemGoesIntoTheCornerOfAFrame) {
    const UIDRef image = Load(), frame = Frame({10, 20, 110, 120});
    SetMatrix(frame, VoMatrix::Translation(100, 0));
    EXPECT_EQ(ExpectUndoable([&] { FromGun(kPlaceItemInGraphicFrameCmdBoss, frame, std::nullopt).Process(); }),
              "Add New Item");
    EXPECT_EQ(Parent(image), frame);
    // The image's own offset of (5, 5) is dropped. Its corner goes to that of the frame, which is
    // (10, 20) moved by 100 to (110, 20).
    EXPECT_EQ(Bounds(image), (VoRect{110, 20, 150, 40}));
    EXPECT_FALSE(Gun()->IsLoaded(image.uid));
}

TEST_F(Placing, RefusalsChangeNothing) {
    // The second frame is a child of the first, so placing item into it would make item its own
    // ancestor.
    const UIDRef item = Frame({0, 0, 10, 10}), inside = Frame({0, 0, 5, 5}, item);
    const auto expectRefused = [&](const NewCommand& command, std::string_view report = {}) {
        ExpectNoChange([&] { EXPECT_EQ(command.Process(), kFailure); });
        if (!report.empty()) ExpectAssertion(report);
    };
    for (const ClassID command : {kPlacePICmdBoss, kPlaceGraphicFrameCmdBoss, kPlaceItemInGraphicFrameCmdBoss}) {
        // A command whose data was never set is treated like one that takes its item from the gun,
        // which is empty here.
        expectRefused(NewCommand(command), "No item in the place gun to place!?");
        expectRefused(FromGun(command, layer, Points{{1, 1}}), "No item in the place gun to place!?");
        expectRefused(Given(command, {}, layer, Points{{1, 1}}), "No item in the item list to place!?");
        expectRefused(Given(command, item, inside, Points{{1, 1}}));
    }
    expectRefused(Given(kPlacePICmdBoss, item, layer, std::nullopt), "Not the expected points list");
    expectRefused(Given(kPlaceGraphicFrameCmdBoss, item, layer, std::nullopt), "nil points list");
    // For a new frame, an empty list is refused just as a missing one is.
    expectRefused(Given(kPlaceGraphicFrameCmdBoss, item, layer, Points{}), "nil points list");
}

TEST_F(Placing, ThePlaceGunIsARingThatIsUndoneAndSaved) {
    const UIDRef a = Load(), b = Load(), c = Load();
    const Utils<IPlaceGunCmdUtils> commands;
    // Loading leaves a as the current item. This step makes b current, removing b leaves c and
    // then a, and the step back makes a current again, which gives the order a, c that is saved.
    ExpectUndoable([&] { commands->Step(database, StepDirection::kForward); });
    ExpectUndoable([&] { commands->RemoveCurrentItem(database); });
    // Removal from the gun deletes the item itself, not just its entry.
    EXPECT_FALSE(b.Exists());
    EXPECT_THAT(Gun()->GetLoadedItems(), ElementsAre(c, a));
    commands->Step(database, StepDirection::kBack);

    const UIDRef inside = NewItem(kPlaceholderItemBoss, c);
    EXPECT_TRUE(Utils<IPlaceGunUtils>()->IsInsideLoadedItem(inside));
    EXPECT_FALSE(Utils<IPlaceGunUtils>()->IsLoadedItem(inside));
    EXPECT_FALSE(Utils<IPlaceGunUtils>()->IsHeldByPlaceGun(layer));
    SaveAndOpen();
    EXPECT_THAT(Gun()->GetLoadedItems(), ElementsAre(Reopened(a), Reopened(c)));
}

TEST_F(Placing, AGapAtTheFrontOfTheRingHidesNothingBehindIt) {
    const UIDRef a = Load(), c = Load();
    const UIDRef inside = NewItem(kPlaceholderItemBoss, c);
    // A damaged file may leave no item where the first one was.
    const auto gun = Gun();
    const BossClass& documentClass = BossAccess::ClassOf(gun->GetBoss());
    const StoredPart stored{documentClass.Rows()[documentClass.FindRow(IID_IPLACEGUN)], *gun};
    std::string bytes = stored.Write();
    const uint32_t first = a.uid.Get();
    // The search uses the number as it lies in memory, so it depends on the gun storing it in the
    // same byte order.
    const auto at = bytes.find(std::string_view(reinterpret_cast<const char*>(&first), sizeof first));
    ASSERT_NE(at, std::string::npos);
    // As many zero bytes go in as come out, so what follows keeps its place in the record.
    bytes.replace(at, sizeof first, sizeof first, '\0');
    ASSERT_TRUE(stored.Read(bytes));

    EXPECT_TRUE(Utils<IPlaceGunUtils>()->IsInsideLoadedItem(inside));
}

TEST_F(Placing, APlaceholderTakesNoPartInDrawing) {
    int visits = 0;
    Query<IShape>(NewItem(kPlaceholderItemBoss))->IterateShapeDrawOrder_([&](auto&&...) { ++visits; });
    EXPECT_EQ(visits, 0);
}

TEST_F(Placing, WhereNoFrameCanBeMadeTheItemStaysLoaded) {
    const NewCommand command = FromGun(kPlaceGraphicFrameCmdBoss, workspace, Points{{7, 7}}, true);
    const UIDRef image = Load();
    ExpectNoChange([&] { command.Process(); });
    // The list holds one empty reference, not zero entries, when no frame was made.
    EXPECT_THAT(command.Get()->GetItemList(), ElementsAre(UIDRef()));
    EXPECT_TRUE(Gun()->IsLoaded(image.uid));
}

}  // namespace
