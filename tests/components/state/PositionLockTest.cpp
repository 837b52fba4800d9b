/*
 * Checks the facade that locks the positions of page items, and the command behind it. The tests
 * lock items, groups and the contents of layers and containers, then ask what is locked, what
 * holds it and what may be changed. Queries before a change and the change itself are separate: a
 * request with nothing to lock still succeeds and leaves the document as it was. The calls that
 * unlock everything are limited to a spread or cover the document with its masters.
 */
#include "host/document/ISpreadItemList.h"
#include "host/session/WLocaleSetting.h"
#include "items/ItemVetoUtils.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "pageitems/state/Locks.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;

constexpr VoRect kBox{0, 0, 10, 10};

class PositionLock : public TextFixture {
protected:
    // The item ends up with a stored lock of its own besides that of its layer, so there is
    // something for the unlocking calls to leave alone.
    UIDRef LockedItemOnLockedLayer() {
        const UIDRef onLayer = Rectangle(kBox, LayerOf(spread, AddLayer({.name = "Locked", .locked = true})));
        locks->LockItems(onLayer);
        return onLayer;
    }

    const Utils<Facade::IPageItemLockFacade> locks;
    const UIDRef item = Rectangle(kBox);
    const UIDRef member = Rectangle(kBox);
    // Built from the member, so it has to be declared after it.
    const UIDRef group = Group({member});
};

TEST_F(PositionLock, AGroupIsLockedWithItsMembers) {
    const BroadcastLog log(document);
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(locks->LockItems(group), kSuccess); }), "Lock Position");
    EXPECT_TRUE(locks->AreItemsAllLocked({group, member}));
    EXPECT_FALSE(locks->AreItemsAllLocked({group, item}));
    // The member is held by its group, while the group has nothing above it that is locked.
    EXPECT_TRUE(locks->IsLockedByLayerOrParent(member));
    EXPECT_FALSE(locks->IsLockedByLayerOrParent(group));

    // Done, undone and redone.
    const auto told = testing::Field(&BroadcastLog::Entry::changed, ElementsAre(group.uid, member.uid));
    // Each message lists the member as well as the group, though only the group was passed to the
    // facade.
    EXPECT_THAT(log.On(IID_ILOCKPOSITION), ElementsAre(told, told, told));

    EXPECT_EQ(ExpectUndoable([&] { locks->UnlockItems(group); }), "Unlock Position");
    EXPECT_FALSE(locks->IsAnyItemLocked({group, member}));
}

TEST_F(PositionLock, WhatCanBeLockedAndUnlocked) {
    const UIDRef locked = Rectangle(kBox);
    locks->LockItems(locked);
    const UIDRef onLockedLayer = LockedItemOnLockedLayer();
    const UIDRef vetoed = Rectangle(kBox);
    // Names the one item whose locking is to be refused.
    ItemVetoUtils::Get().vetoed = vetoed;
    // Wrapped in a table cell's graphic, the item cannot be locked by itself.
    const UIDRef inCell = PutInGraphicCell(Rectangle(kBox), TextFrame(kBox));

    struct Case {
        UIDList items;
        bool canLock, canUnlock, anyLocked;
    };
    // A mixed selection can be both locked and unlocked, as each direction has an item to work on.
    // Adding the member of a group rules out both for the whole list. An item on a locked layer
    // counts as locked but cannot be unlocked here.
    for (const auto& [items, canLock, canUnlock, anyLocked] : {
             Case{{}, false, false, false},
             Case{item, true, false, false},
             Case{locked, false, true, true},
             Case{{item, locked}, true, true, true},
             Case{{item, locked, member}, false, false, true},
             Case{onLockedLayer, false, false, true},
             Case{Parent(onLockedLayer), false, false, false},
             Case{vetoed, false, false, false},
             Case{inCell, false, false, false},
         }) {
        SCOPED_TRACE(testing::PrintToString(items));
        EXPECT_EQ(locks->CanLockItems(items), canLock);
        EXPECT_EQ(locks->CanUnlockItems(items), canUnlock);
        EXPECT_EQ(locks->IsAnyItemLocked(items), anyLocked);
    }
    // Items that cannot be locked are passed over, and the result is still kSuccess.
    ExpectNoChange([&] { EXPECT_EQ(locks->LockItems({vetoed, inCell}), kSuccess); });
    // Sending the command directly does not get round the rule for items in cells.
    ExpectNoChange([&] { NewCommand(kSetLockPositionCmdBoss, inCell).Set<IIntData>(1).Process(); });

    WLocaleSetting::SetLocale({Product::kCopyEditor});
    // In the copy editor the lock is hidden from this query, but the item can still be unlocked.
    EXPECT_FALSE(locks->IsAnyItemLocked(locked));
    EXPECT_TRUE(locks->CanUnlockItems(locked));
}

TEST_F(PositionLock, OfAllContainersOnlyAFlexOneLetsItsChildrenBeLocked) {
    const UIDRef child = Rectangle(kBox, item);
    EXPECT_FALSE(locks->CanLockItems(child));
    // The parent is the same item as before, so enabling its flex layout is what lets the child be
    // locked.
    InOneStep([&] { Query<IFlexLayoutContainerAttributes>(item)->SetEnabled(true); });
    EXPECT_TRUE(locks->CanLockItems(child));
}

TEST_F(PositionLock, AnAnchoredItemIsHeldByItsLockedFrame) {
    const UIDRef frame = TextFrame(kBox);
    Anchor(item, frame);
    // Being anchored is not enough; the frame has to be locked too.
    EXPECT_FALSE(locks->IsLockedByLayerOrParent(item));
    locks->LockItems(frame);
    EXPECT_TRUE(locks->IsLockedByLayerOrParent(item));
}

TEST_F(PositionLock, UnlockingAllLeavesLockedLayersAlone) {
    const UIDRef onLockedLayer = LockedItemOnLockedLayer();
    // An item on a locked layer does not count here, because unlocking all would not touch it.
    EXPECT_FALSE(locks->HasLockedItemsOnSpread(spread));

    // Lies outside the spread, which tells the two calls apart: the one for the spread leaves it
    // locked and the one for the document does not.
    const UIDRef onMaster = Rectangle(kBox, LayerOf(Documents::AddMasterSpread(document)));
    locks->LockItems(onMaster);
    EXPECT_TRUE(locks->HasLockedItems(document.FindBoss()));
    locks->LockItems({item, group});

    EXPECT_EQ(ExpectUndoable([&] { locks->UnlockAllOnSpread(spread); }), "kUnlockAllOnSpreadSequence");
    EXPECT_TRUE(IsPositionLocked(onMaster));
    // Locks the item and the group again, so that the call for the document starts from the same
    // state.
    Undo();
    EXPECT_EQ(ExpectUndoable([&] { locks->UnlockAllInDocument(document.FindBoss()); }), "kUnlockAllInDocumentSequence");
    EXPECT_FALSE(locks->HasLockedItems(document.FindBoss()));
    // The list still names the item on the locked layer, although HasLockedItems() has just denied
    // that there are any.
    EXPECT_EQ(Query<ILockedItemList>(spread)->GetItems(), UIDList(onLockedLayer));
}

TEST_F(PositionLock, BadRequestsAreReported) {
    const BroadcastLog log(document);
    ExpectNoChange([&] {
        // A command without items and a null document are both reported, and no message is sent
        // for either.
        NewCommand(kSetLockPositionCmdBoss).Set<IIntData>(1).Process();
        locks->UnlockAllInDocument(nullptr);
    });
    ExpectAssertion("SetLockPositionCmd got bad item list!");
    ExpectAssertion("theDoc != nil");
    EXPECT_THAT(log.entries, testing::IsEmpty());

    // The value 2 is reported by the command and again by the item's lock, but it is stored as
    // given.
    NewCommand(kSetLockPositionCmdBoss, item).Set<IIntData>(2).Process();
    ExpectAssertion("only supports");
    ExpectAssertion("Invalid LockType?");
    EXPECT_EQ(Query<ILockPosition>(item)->GetStoredLockType(), LockType{2});
}

}  // namespace
