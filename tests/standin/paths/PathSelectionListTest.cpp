/*
 * Checks a list of selected path points and segments, grouped by item, that keeps the order in
 * which things were added. The fixture fills it with three components of one item and one of
 * another, and the tests change, compare or stream it from there.
 */
#include "host/paths/PathSelectionList.h"

#include "database/MemoryStream.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;

constexpr auto Anchor = PointSelector::Anchor;
constexpr auto Segment = PointSelector::Segment;

class PathSelectionLists : public DocumentFixture {
protected:
    PathSelectionLists() {
        // The second item is added first, so the order of adding differs from the order of
        // creation.
        list.Add(second, {Anchor(0, 9), Segment(0, 9), Anchor(0, 1)});
        list.Add(first, Anchor(2, 0));
    }

    const UIDRef first = NewItem(kSplineItemBoss);
    const UIDRef second = NewItem(kSplineItemBoss);
    PathSelectionList list;
};

TEST_F(PathSelectionLists, KeepTheOrderOfAdding) {
    list.Add(second, Segment(0, 9));
    list.Clear(second, Anchor(7, 7));
    list.Clear(second, Anchor(0, 9));
    list.Add(second, Anchor(0, 9));
    EXPECT_THAT(list.GetItemList(), ElementsAre(second, first));
    // Adding the segment again does not move it, and clearing an absent anchor does nothing. The
    // anchor at 9 was removed and added again, so it is now last.
    EXPECT_THAT(list.GetComponentList(second), ElementsAre(Segment(0, 9), Anchor(0, 1), Anchor(0, 9)));
    EXPECT_TRUE(list.IsSelected(second, Anchor(0, 1)));
    EXPECT_FALSE(list.IsSelected(second, Segment(0, 1)));
}

TEST_F(PathSelectionLists, DropAnItemWithItsLastComponentAndKeepTheirDatabase) {
    list.Clear(first, Anchor(2, 0));
    EXPECT_FALSE(list.IsSelected(first));
    list.Clear(second);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetDataBase(), database);
}

TEST_F(PathSelectionLists, RefuseItemsOfAnotherDatabase) {
    // The stranger has the same UID as the first item, so a check of the UID alone would confuse
    // the two.
    const UIDRef stranger{GetDataBase(GetExecutionContextSession()->QueryWorkspace()), first.uid};
    EXPECT_EQ(list.Add(stranger, Anchor(0, 0)), kFailure);
    EXPECT_EQ(list.Clear(stranger), kFailure);
    EXPECT_FALSE(list.IsSelected(stranger));
    EXPECT_EQ(list.CountComponents(first), 1);
}

TEST_F(PathSelectionLists, SurviveAStream) {
    std::string bytes;
    WriteStream writer(bytes);
    list.ReadWrite(writer, database);
    PathSelectionList copy;
    // The copy already holds another selection, which reading must replace and not extend.
    copy.Add(first, Anchor(5, 5));
    EXPECT_NE(copy, list);

    ReadStream reader(bytes);
    copy.ReadWrite(reader, database);
    EXPECT_EQ(copy, list);
}

}  // namespace
