/*
 * Checks hiding and showing of page items through the visibility facade: an item's own state
 * against that of its ancestors, a spread's hidden items, vetoes, withheld master items, and
 * drawing. The tests share one ungrouped rectangle and one text frame inside a group, and change
 * them through the facade, save for the flag on the master spread, which is set directly.
 */
#include "drawing/RecordingPort.h"
#include "items/ItemVetoUtils.h"
#include "pageitems/state/IPageItemVisibilityFacade.h"
#include "support/TextFixture.h"

namespace {

constexpr VoRect kBox{0, 0, 10, 10};

class Visibility : public TextFixture {
protected:
    const Utils<Facade::IPageItemVisibilityFacade> visibility;
    const UIDRef item = Rectangle(kBox);
    const UIDRef frame = TextFrame(kBox);
    const UIDRef group = Group({frame});
};

TEST_F(Visibility, AHiddenGroupHidesAllThatItHolds) {
    const UIDRef anchored = Anchor(Oval(kBox), frame);
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(visibility->HideItems(group), kSuccess); }), "Hide Item");

    EXPECT_FALSE(visibility->IsVisible(group));
    // IsVisible looks at the item's own state, so the frame still counts as visible; the
    // InHierarchy queries also look upwards, through the text frame for the anchored oval.
    EXPECT_TRUE(visibility->IsVisible(frame));
    EXPECT_TRUE(visibility->AreAllHiddenInHierarchy({group, frame, anchored}));
    EXPECT_FALSE(visibility->AreAllHiddenInHierarchy({group, item}));
    EXPECT_TRUE(visibility->IsAnyHiddenInHierarchy({item, frame}));
    EXPECT_FALSE(visibility->IsAnyHiddenInHierarchy({item, document}));
    // An empty list holds nothing that is visible, so the answer is true.
    EXPECT_TRUE(visibility->AreAllHiddenInHierarchy({}));
}

TEST_F(Visibility, ASpreadShowsItsHiddenItemsAtOnce) {
    ExpectNoChange([&] { EXPECT_EQ(visibility->ShowHiddenItems(spread), kSuccess); });
    visibility->HideItems({frame, item});
    EXPECT_TRUE(visibility->HasHiddenItems(spread));
    EXPECT_EQ(visibility->GetHiddenItems(spread), (UIDList{frame, item}));
    // Success without effect: the items are still hidden, as the undoable step further down shows.
    EXPECT_EQ(visibility->ShowHiddenItems(layer), kSuccess);

    ExpectNoChange([&] {
        const CmdUtils::SequenceContext failing;
        ErrorUtils::VoSetGlobalErrorCode(kLayerLockedError);
        EXPECT_EQ(visibility->ShowHiddenItems(spread), kLayerLockedError);
    });
    EXPECT_EQ(ExpectUndoable([&] { visibility->ShowHiddenItems(spread); }), "Show Item");
    EXPECT_FALSE(visibility->HasHiddenItems(spread));
}

TEST_F(Visibility, VetoedItemsStayAndUnchangedOnesAreBroadcast) {
    ItemVetoUtils::Get().vetoed = item;
    EXPECT_FALSE(visibility->CanChangeVisibility(UIDList{item, layer}));
    // One item that may change is enough: item is vetoed and a layer does not count, but the group
    // does.
    EXPECT_TRUE(visibility->CanChangeVisibility(UIDList{item, group}));

    const BroadcastLog log(document);
    ExpectNoChange([&] {
        EXPECT_EQ(visibility->HideItems(item), kSuccess);
        visibility->ShowItems({item, frame, layer, group});
    });
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].protocol, IID_IVISIBLE);
    // The group comes before the frame although the frame was given first. The vetoed item and the
    // layer are left out, and both entries come from ShowItems, since HideItems had nothing to do.
    EXPECT_THAT(log.entries[0].changed, testing::ElementsAre(group.uid, frame.uid));
    EXPECT_EQ(log.entries[1].protocol, IID_ILAYOUT_CHANGE);
}

TEST_F(Visibility, OnlyAMasterSpreadCanWithholdItsItems) {
    const UIDRef master = Documents::AddMasterSpread(document);
    const UIDRef onMaster = Rectangle(kBox, LayerOf(master));
    EXPECT_TRUE(visibility->IsOnShownLayer(onMaster));
    InOneStep([&] { Query<IBoolData>(master, IID_IMASTERITEMSHIDDEN)->Set(true); });
    EXPECT_FALSE(visibility->IsOnShownLayer(onMaster));
    EXPECT_TRUE(visibility->IsOnShownLayer(item));
}

TEST_F(Visibility, AHiddenItemIsNotDrawn) {
    visibility->HideItems(item);
    const auto port = RecordingPort::Create();
    const auto isClaimed = [&](DrawEvent event, const UIDRef& object) {
        return port->Graphics().Offer(event, object.FindBoss(), DrawFlags::kNone);
    };
    // Claiming kBeforeShape is what keeps the hidden item from being drawn; visible objects must
    // be left unclaimed.
    EXPECT_TRUE(isClaimed(DrawEvent::kBeforeShape, item));
    EXPECT_FALSE(isClaimed(DrawEvent::kBeforeContent, item));
    EXPECT_FALSE(isClaimed(DrawEvent::kBeforeShape, group));
    EXPECT_FALSE(isClaimed(DrawEvent::kBeforeShape, layer));
}

}  // namespace
