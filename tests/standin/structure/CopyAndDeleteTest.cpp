/*
 * Runs the duplicate and delete commands on page items and checks what happens to the things tied
 * to them: children, stories, anchors, stand-offs, swatches, stroke styles, the locked list and
 * the place gun. A copy gets its own set of what the original owns, and a deletion takes along
 * what would otherwise be left over. Successful commands run inside ExpectUndoable and refused
 * ones inside ExpectNoChange. The state after an ExpectUndoable is the one with the command done,
 * which the checks that follow rely on.
 */
#include "database/DataBase.h"
#include "host/attributes/Attribute.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/ISpreadItemList.h"
#include "host/document/ISpreadList.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGun.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/IStandOffRef.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/state/Locks.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"
#include "text/Story.h"
#include "text/TextAnchor.h"

using testing::ElementsAre;

namespace {

class CopyAndDelete : public TextFixture {
protected:
    // Returns the copies, or an empty list when the command refuses, so tests that need the error
    // code process the command themselves.
    static UIDList Duplicate(const CopyRequest& request) {
        return NewCommand(kDuplicateCmdBoss).Set<IDuplicateCmdData>(request).ProcessForItems();
    }
    static ErrorCode Delete(const UIDList& items) { return NewCommand(kDeleteCmdBoss, items).Process(); }
    static int32_t FrameCount(const UIDRef& story) { return Query<IFrameList>(story)->GetFrameCount(); }
    // Counts the objects in the whole database, so leftovers show up even when no item refers to
    // them any more.
    std::size_t ObjectCount() const { return DataBase::Of(*database).Objects().size(); }
};

TEST_F(CopyAndDelete, ADuplicateIsDeepAndSharesNothingThatIsOwned) {
    const UIDRef frame = Frame({0, 0, 10, 10});
    const UIDRef image = Graphic(frame, {0, 0, 5, 5});
    const UIDRef standOff = StandOff(frame);
    const UIDRef group = Group(frame);
    const UIDRef front = Oval({0, 0, 4, 4});

    UIDList copies;
    // Three items are listed but two copies come back: the stand-off belongs to a frame in the
    // listed group and is copied along with it.
    ExpectUndoable([&] { copies = Duplicate({{front, group, standOff}, layer, {100, 0}}); });
    ASSERT_EQ(copies.Length(), 2);
    // The copies are returned in the order of the request, front before group, but stacked in the
    // order of the originals. So Last(), the group's copy, lies behind First().
    EXPECT_THAT(Children(layer), ElementsAre(group, front, copies.Last(), copies.First()));
    const UIDRef frameCopy = Children(copies.Last()).at(0);
    // The offset reaches the image two levels down: its left edge goes from 0 to 100 and its right
    // from 5 to 105, while the original stays put.
    EXPECT_EQ(Bounds(Children(frameCopy).at(0)), (VoRect{100, 0, 105, 5}));
    EXPECT_EQ(Bounds(image), (VoRect{0, 0, 5, 5}));
    // The copied stand-off has to point at the copied frame; a link back to the original would tie
    // the two together.
    EXPECT_EQ(Query<IStandOffItemData>(database, Query<IStandOffRef>(frameCopy)->GetStandOffUID())->GetMainItem(),
              frameCopy);
    SaveAndOpen();
}

TEST_F(CopyAndDelete, AMemberIsCopiedOutOfItsGroupWhereItLies) {
    const UIDRef member = Rectangle({0, 0, 10, 10});
    // The matrix maps x to 5 - 2y and y to 7 + 2x, so the square from 0 to 10 covers -15 to 5
    // across and 7 to 27 down. The offset of 1 shifts the copy to -14 and 6.
    SetMatrix(Group(member), VoMatrix{0, 2, -2, 0, 5, 7});
    EXPECT_THAT(Bounds(Duplicate({member, layer, {1, 0}}).First()), Near(VoRect{-14, 7, 6, 27}));
    // The copy lies outside the group, so its own matrix has to take over what the group's
    // contributed.
    EXPECT_THAT(Matrix(Duplicate({member, LayerOf(AddSpread())}).First()), Near(VoMatrix{0, 2, -2, 0, 5, 7}));
    // The workspace cannot hold page items, so the request yields no copies and no step.
    ExpectNoChange([&] { EXPECT_TRUE(Duplicate({member, workspace}).IsEmpty()); });
}

TEST_F(CopyAndDelete, ACopyThatWouldLandTooFarFromItsPasteboardIsRefused) {
    const UIDRef box = Rectangle({0, 0, 10, 10});
    EXPECT_EQ(Duplicate({box, layer, {20000, -20000}}).Length(), 1);
    // Farther, as for a move, a position swamps the size, and at the end of the reals the copy's matrix overflows.
    for (const VoPoint offset : {VoPoint{-1e7, 0}, VoPoint{0, 1e300}, VoPoint{0, 1.7e308}}) {
        ExpectNoChange([&] {
            EXPECT_EQ(NewCommand(kDuplicateCmdBoss).Set<IDuplicateCmdData>(CopyRequest{box, layer, offset}).Process(),
                      kTooLargeError);
        });
    }
    const UIDRef group = Group(Rectangle({0, 0, 10, 10}));
    SetMatrix(group, VoMatrix::Scaling(1, 0.5));
    ExpectNoChange([&] { EXPECT_TRUE(Duplicate({group, layer, {0, 1.7e308}}).IsEmpty()); });
}

TEST_F(CopyAndDelete, CopiesOfThreadedFramesShareOneNewStory) {
    // The three frames become one thread, and the first also carries an anchored oval.
    const UIDList frames{TextFrame({0, 0, 9, 9}), TextFrame({0, 0, 9, 9}), TextFrame({0, 0, 9, 9})};
    Thread(frames.First(), frames.GetRef(1));
    Thread(frames.First(), frames.Last());
    Anchor(Oval({0, 0, 1, 1}), frames.First());

    const UIDList copies = Duplicate({{frames.First(), frames.Last()}, layer});
    const UIDRef story = StoryOf(copies.First());
    EXPECT_EQ(StoryOf(copies.Last()), story);
    // Only the first and last frame are copied. Their new story has those two frames, while the
    // original keeps its three.
    EXPECT_EQ(FrameCount(story), 2);
    EXPECT_EQ(FrameCount(StoryOf(frames.First())), 3);
    // The anchor came along, and its copy belongs to the new story, not to the one it was copied
    // from.
    EXPECT_EQ(GetUIDRef(Query<TextAnchor>(Query<Story>(story)->GetAnchoredRoots().First())->QueryTextModel()), story);
}

TEST_F(CopyAndDelete, AnotherDocumentGetsEachSwatchOnce) {
    const Utils<ISwatchUtils> swatches;
    const UIDRef item = Rectangle({0, 0, 10, 10});
    swatches->CreateColorSwatch(database, {0, 1, 0});
    const UID red = swatches->CreateColorSwatch(database, {1, 0, 0});
    InOneStep([&] {
        Query<IGraphicStyleAttributeBossList>(item)->ApplyAttributes({MakeAttribute(kFillSwatchAttrBoss, red)});
    });
    IDataBase* other = Documents::New().database;
    // Copies the item afresh at each call and returns the fill as a UID of the other document. A
    // UID means something only in its own database, so the swatch is looked up with "other" and
    // not compared with red.
    const auto fillOfCopy = [&] {
        const UIDRef copy = Duplicate({item, LayerOf(GetSpreads(other).First())}).First();
        return Query<IGraphicStyleAttributeBossList>(copy)->GetAttributes().Get<UID>(kFillSwatchAttrBoss).value();
    };

    UID fill;
    ExpectUndoable([&] { fill = fillOfCopy(); });
    EXPECT_EQ(swatches->GetColor({other, fill}), (RGBColor{1, 0, 0}));
    // The second copy finds the swatch that the first brought over and uses the same UID.
    EXPECT_EQ(fillOfCopy(), fill);
}

TEST_F(CopyAndDelete, TheLockedListFollowsCopiesAndDeletions) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    const UIDRef group = Group(item);
    InOneStep([&] { Query<ILockPosition>(item)->SetLockType(LockType::kLock); });
    const auto locked = Query<ILockedItemList>(spread);

    // The lock sits on the member, not on the group, so the copied member has to enter the list
    // although only its group was named. Deleting the group takes the member out in the same way.
    const UIDRef copy = Children(Duplicate({group, layer}).First()).at(0);
    EXPECT_THAT(locked->GetItems(), ElementsAre(item, copy));
    ExpectUndoable([&] { Delete(group); });
    EXPECT_THAT(locked->GetItems(), ElementsAre(copy));
}

TEST_F(CopyAndDelete, DeletingLeavesNothingBehind) {
    // Taken before the first item is made, so the last check also covers the stories, anchor,
    // stand-off and group that came with the items.
    const std::size_t before = ObjectCount();
    const UIDRef first = TextFrame({0, 0, 9, 9});
    const UIDRef last = TextFrame({0, 0, 9, 9});
    Thread(first, last);
    const UIDRef anchored = Anchor(TextFrame({0, 0, 1, 1}), first);
    StandOff(last);
    const UIDRef group = Group(last);

    // The story lives on in the second frame of the thread, and so does the item anchored in it.
    ExpectUndoable([&] { Delete(first); });
    EXPECT_TRUE(anchored.Exists());
    // "first" is already deleted, and one such entry makes the whole command fail: the group stays
    // too.
    ExpectNoChange([&] { EXPECT_EQ(Delete({group, first}), kFailure); });
    ExpectNoChange([&] { EXPECT_EQ(Delete(layer), kFailure); });
    // "last" lies inside the group and the group is listed twice, yet each object is deleted once.
    ExpectUndoable([&] { Delete({last, group, group}); });
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(CopyAndDelete, AnchorsAndStandOffsLeaveTheirOwners) {
    const UIDRef frame = AddText(Frame({0, 0, 9, 9}));
    const UIDRef first = Anchor(Oval({0, 0, 1, 1}), frame);
    // This is the anchor object that holds the oval, not the oval itself, which is why TextAnchor
    // can be queried from it below.
    const UIDRef second = Parent(Anchor(Oval({0, 0, 1, 1}), frame));
    const UIDRef standOff = StandOff(frame);

    // Deleting the oval also removes its anchor from the text. The story's length drops to 2, one
    // for the remaining anchor and one that a story has without anchors, and the second anchor
    // moves from index 1 to 0.
    ExpectUndoable([&] { Delete({first, standOff}); });
    EXPECT_THAT(Query<Story>(StoryOf(frame))->GetAnchoredRoots(), ElementsAre(second));
    EXPECT_EQ(Query<Story>(StoryOf(frame))->GetTotalLength(), 2);
    EXPECT_EQ(Query<TextAnchor>(second)->GetIndex(), 0);
    EXPECT_FALSE(Query<IStandOffRef>(frame)->GetStandOffUID());
}

TEST_F(CopyAndDelete, EachAnchorMovesUpByThoseDeletedBeforeIt) {
    const UIDRef frame = AddText(Frame({0, 0, 9, 9})), other = AddText(Frame({0, 0, 9, 9}));
    UIDList items;
    while (items.Length() < 5) items.Append(Anchor(Oval({0, 0, 1, 1}), frame));
    const UIDRef elsewhere = Anchor(Oval({0, 0, 1, 1}), other);

    // The list is out of order, names the first item twice, and holds both a frame and the item
    // anchored in it. Of the five anchors, 0, 2 and 3 go. Number 1 had one deleted before it and
    // moves to 0; number 4 had three and moves to 1. The length falls from 6 to 3.
    ExpectUndoable([&] { Delete({items.GetRef(3), other, elsewhere, items.First(), items.GetRef(2), items.First()}); });
    EXPECT_EQ(Query<Story>(StoryOf(frame))->GetTotalLength(), 3);
    EXPECT_EQ(Query<TextAnchor>(Parent(items.GetRef(1)))->GetIndex(), 0);
    EXPECT_EQ(Query<TextAnchor>(Parent(items.Last()))->GetIndex(), 1);
}

TEST_F(CopyAndDelete, ThePlaceGunForgetsWhatIsDeleted) {
    const UIDRef frame = Frame({0, 0, 9, 9}), image = Graphic(frame, {0, 0, 9, 9}), other = Oval({0, 0, 1, 1});
    const auto gun = Query<IPlaceGun>(document);
    InOneStep([&] {
        gun->Load(image.uid);
        gun->Load(other.uid);
    });
    // Only the frame is named, but the loaded image lies inside it and has to leave the gun as
    // well.
    ExpectUndoable([&] { Delete(frame); });
    EXPECT_THAT(gun->GetLoadedItems(), ElementsAre(other));
}

TEST_F(CopyAndDelete, AnotherDocumentLendsItsOwnStrokeStyle) {
    // Looks up the dashed style in the given document, since each document has its own object for
    // it.
    const auto dashedOf = [](IDataBase* of) {
        return QueryPreferences<IStrokeStyleList>(of)->GetStrokeType(kDashedStrokeBoss);
    };
    const UIDRef item = Rectangle({0, 0, 10, 10});
    InOneStep([&] {
        Query<IGraphicStyleAttributeBossList>(item)->ApplyAttributes(
            {MakeAttribute(kGraphicStyleStrokeLineImplAttrBoss, dashedOf(database))});
    });
    IDataBase* other = Documents::New().database;
    const auto copy =
        Query<IGraphicStyleAttributeBossList>(Duplicate({item, LayerOf(GetSpreads(other).First())}).First());
    // The copied attribute must name the other document's dashed style; the source's reference
    // would mean nothing there.
    EXPECT_EQ(copy->GetAttributes().Get<StrokeType>(kGraphicStyleStrokeLineImplAttrBoss), dashedOf(other));
}

}  // namespace
