/*
 * Sends changes through an item's ISubject and checks which BroadcastLogs hear them: the item's
 * own, that of a group around it, and that of the spread. BroadcastOn makes one plain and one
 * detailed change, so two entries mean that a listener heard each exactly once.
 */
#include "support/DocumentFixture.h"

namespace {

constexpr Notification kMoved{kItemsMovedChange, IID_ITRANSFORM_CHANGE};

class ItemSubject : public DocumentFixture {
protected:
    /// One change of either kind, the second with details.
    static void BroadcastOn(const UIDRef& object) {
        auto details = std::make_unique<ListLazyNotificationData<UID>>();
        details->ItemChanged(object.uid);
        Query<ISubject>(object)->Change(kMoved);
        Query<ISubject>(object)->ModelChange(kMoved, std::move(details));
    }

    // Must stay declared before the group, whose initialiser uses it.
    const UIDRef item = Oval({0, 0, 10, 10});
    const UIDRef group = Group(item);
};

TEST_F(ItemSubject, TheSpreadHearsAnItemAndWhatLiesBetweenDoesNot) {
    BroadcastLog own(item), between(group), root(spread);
    BroadcastOn(item);

    EXPECT_TRUE(between.entries.empty());
    for (const auto& heard : {own.entries, root.entries}) {
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].origin, item.uid);
        EXPECT_EQ(heard[1].origin, item.uid);
        EXPECT_EQ(heard[1].changed, std::vector{item.uid});
    }
}

TEST_F(ItemSubject, AMutedItemTellsOnlyItsOwnObservers) {
    BroadcastLog own(item), root(spread);
    Query<ISubject>(item)->SetMuted(true);
    BroadcastOn(item);
    EXPECT_EQ(own.entries.size(), 2u);
    EXPECT_TRUE(root.entries.empty());
}

TEST_F(ItemSubject, ARootHearsItselfOnce) {
    // Taken off its layer, the group is its own root; a second delivery as root would make four
    // entries instead of two.
    InOneStep([&] { Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(group)); });
    BroadcastLog own(group);
    BroadcastOn(group);
    EXPECT_EQ(own.entries.size(), 2u);
}

}  // namespace
