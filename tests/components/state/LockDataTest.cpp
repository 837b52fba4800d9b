/*
 * Checks the two locks an item can have: the lock on its position and the pair of flags that lock
 * its editing. The tests set what is stored, then compare it with the resolved answer, which also
 * takes account of frames and stories that hold the item. The locale, guides and a setting of the
 * host affect some of the queries but not the stored locks.
 */
#include "host/session/ILockReportingUtils.h"
#include "host/session/WLocaleSetting.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/state/Locks.h"
#include "support/TextFixture.h"

namespace {

struct LockReporting : CVoUnknown<ILockReportingUtils> {
    using CVoUnknown::CVoUnknown;
    bool AreLocksReported() const override { return areReported; }

    // Public, so that a test can turn the reporting off through Utils.
    bool areReported = true;
};

DEFINE_HOST_IMPLEMENTATION(LockReporting);
const BossTable kBosses{AddTo(kUtilsBoss, {{IID_ILOCKREPORTINGUTILS, "LockReporting"_impl}})};

constexpr VoRect kBox{0, 0, 100, 50};

class LockData : public TextFixture {
protected:
    // Writes the stored type directly in a step of its own, without the command or the facade for
    // locking.
    static void SetLockType(const UIDRef& item, LockType type) {
        InOneStep([&] { Query<ILockPosition>(item)->SetLockType(type); });
    }
};

TEST_F(LockData, LocksAreStoredAndUndone) {
    const auto item = Oval(kBox);
    // Both locks start out open, so storing the same state again must not count as a change.
    ExpectNoChange([&] { SetLockType(item, LockType::kUnlock); });
    ExpectNoChange([&] { LockEditing(item, false); });
    ExpectUndoable([&] { SetLockType(item, LockType::kLock); });
    ExpectUndoable([&] { InOneStep([&] { Query<IItemLockData>(item)->SetSecondLockFlag(true); }); });

    auto bytes = StoredBytesOf(database);
    // The length is given because the bytes contain zeros, and a plain literal would end at the
    // first one.
    EXPECT_EQ((bytes[{item.uid, IID_ILOCKPOSITION}]), std::string("\1\0\0\0", 4));
    EXPECT_EQ((bytes[{item.uid, IID_IITEMLOCKDATA}]), std::string("\0\0\1\0", 4));

    SaveAndOpen();
    EXPECT_TRUE(IsPositionLocked(Reopened(item)));
    // The second flag alone is set, and it does not make the item count as locked for editing.
    EXPECT_FALSE(IsEditLocked(Reopened(item)));
    EXPECT_TRUE(Query<IItemLockData>(Reopened(item))->GetSecondLockFlag(LockQuery::kResolved));
}

TEST_F(LockData, AHolderReplacesTheLockFlagsButOnlyAddsToThePositionLock) {
    const auto frame = Frame(kBox), member = Oval(kBox), text = TextFrame(kBox), nested = Anchor(TextFrame(kBox), text);
    Group(member, frame);
    // Each pair is an item and the object whose edit lock it follows. An inline follows the story
    // and not the frame, and the last one follows the outermost story although it sits in a nested
    // frame.
    const std::pair<UIDRef, UIDRef> heldAndHolder[]{
        {member, frame},
        {Anchor(Oval(kBox), text), StoryOf(text)},
        {PutInGraphicCell(Oval(kBox), text), StoryOf(text)},
        {Anchor(Oval(kBox), nested), StoryOf(text)},
    };
    for (const auto& [item, holder] : heldAndHolder) {
        const auto flags = Query<IItemLockData>(item);
        LockEditing(holder);
        EXPECT_TRUE(IsEditLocked(item));
        EXPECT_TRUE(flags->GetSecondLockFlag(LockQuery::kResolved));
        // The answer is resolved on request: nothing is written to the item when its holder is
        // locked.
        EXPECT_FALSE(flags->GetFirstLockFlag(LockQuery::kStored));
        EXPECT_TRUE(IsPositionLocked(item));
        EXPECT_FALSE(Query<ILockPosition>(item)->IsStoredLocked());

        LockEditing(holder, false);
        // The item's own edit lock has no effect while the holder is open, but its own position
        // lock, set below, does count.
        LockEditing(item);
        EXPECT_FALSE(IsEditLocked(item));
        EXPECT_FALSE(IsPositionLocked(item));
        SetLockType(item, LockType::kLock);
        EXPECT_TRUE(IsPositionLocked(item));
    }
}

TEST_F(LockData, AStoryAnswersForItselfUnlessItsFrameIsAnchored) {
    const auto outer = TextFrame(kBox), inner = TextFrame(kBox);
    LockEditing(StoryOf(inner));
    // Locks the frame, which must not lock the story in it.
    LockEditing(outer);
    EXPECT_TRUE(IsEditLocked(StoryOf(inner)));
    EXPECT_FALSE(IsEditLocked(StoryOf(outer)));

    Anchor(inner, outer);
    // The story's own lock is still stored, but once its frame is anchored the outer story answers
    // in its place, and that one is open.
    EXPECT_FALSE(IsEditLocked(StoryOf(inner)));
    LockEditing(StoryOf(outer));
    EXPECT_TRUE(IsEditLocked(StoryOf(inner)));
}

TEST_F(LockData, TheCopyEditorHidesStoredLocksThatStillHold) {
    const auto item = Oval(kBox);
    SetLockType(item, LockType::kLock);
    const auto lock = Query<ILockPosition>(item);
    for (const Product product : {Product::kLayout, Product::kCopyEditor, Product::kAny}) {
        WLocaleSetting::SetLocale({product});
        // The lock holds under each product. Only the queries for the stored lock hide it outside
        // of layout.
        EXPECT_TRUE(lock->IsLocked());
        EXPECT_EQ(lock->IsStoredLocked(), product == Product::kLayout);
        EXPECT_EQ(lock->IsStoredLockedUnlessGuide(true), product == Product::kLayout);
    }
}

TEST_F(LockData, AGuideCanBeLeftOut) {
    const auto guide = VerticalGuide(0);
    SetLockType(guide, LockType::kLock);
    EXPECT_TRUE(Query<ILockPosition>(guide)->IsStoredLocked());
    // With false a guide is left out even though its lock is stored.
    EXPECT_FALSE(Query<ILockPosition>(guide)->IsStoredLockedUnlessGuide(false));
}

TEST_F(LockData, ALockThatTheHostDoesNotReportCanBeLeftOut) {
    const auto item = Oval(kBox);
    SetLockType(item, LockType::kLock);
    Utils<LockReporting>()->areReported = false;
    // With false the host's setting is not consulted, while true makes the answer depend on it.
    EXPECT_TRUE(Query<ILockPosition>(item)->IsStoredLockedUnlessGuide(false));
    EXPECT_FALSE(Query<ILockPosition>(item)->IsStoredLockedUnlessGuide(true));
}

TEST_F(LockData, AnInvalidLockTypeIsReportedAndKept) {
    const auto item = Oval(kBox);
    SetLockType(item, LockType{2});
    ExpectAssertion("Invalid LockType?");
    // The type is kept as 2, so the item is neither locked nor unlocked. One query cannot be used
    // as the opposite of the other.
    EXPECT_FALSE(Query<ILockPosition>(item)->IsLocked());
    EXPECT_FALSE(Query<ILockPosition>(item)->IsUnlocked());
}

}  // namespace
