/*
 * Tests page item names through the facade and through the command itself, covering undo, saving
 * and the broadcast.
 */
#include "host/commands/CommandData.h"
#include "host/items/ItemIDs.h"
#include "pageitems/state/IPageItemNameFacade.h"
#include "support/DocumentFixture.h"

namespace {

class PageItemName : public DocumentFixture {
protected:
    const Utils<Facade::IPageItemNameFacade> names;
    const UIDRef item = Frame({0, 0, 10, 10});
};

TEST_F(PageItemName, IsUndoneAndSaved) {
    EXPECT_TRUE(names->GetName(item).IsEmpty());
    EXPECT_TRUE(names->GetNameFlag(item));
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(names->SetName(item, "Bühne"), kSuccess); }), "#SetPageItemNameCmd");
    // Setting the name an item already has changes nothing.
    ExpectNoChange([&] { names->SetName(item, "Bühne"); });

    SaveAndOpen();
    EXPECT_EQ(names->GetName(Reopened(item)), "Bühne");
    EXPECT_EQ(names->GetDefaultName(Reopened(item)), "Graphic Frame");
    names->SetName(Reopened(item), "");
    EXPECT_TRUE(names->GetName(Reopened(item)).IsEmpty());
}

TEST_F(PageItemName, OneCommandRenamesAllThatHaveAName) {
    const UIDRef other = Oval({0, 0, 5, 5});
    const BroadcastLog log(document);
    // The layer has no name to set. It is skipped without keeping the others from being renamed,
    // and it is missing from the broadcast below.
    NewCommand(kSetPageItemNameCmdBoss, {item, layer, other}).Set<IStringData>("Twin").Process();

    EXPECT_EQ(names->GetName(item), "Twin");
    EXPECT_EQ(names->GetName(other), "Twin");
    EXPECT_TRUE(names->GetName(layer).IsEmpty());
    EXPECT_TRUE(names->GetDefaultName(layer).IsEmpty());
    EXPECT_FALSE(names->GetNameFlag(layer));
    const auto heard = log.On(IID_IPAGEITEMNAME);
    // The command is announced once for all items, not once for each.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].change, kSetPageItemNameCmdBoss);
    // The changed items come in the reverse of the order in which they were passed.
    EXPECT_THAT(heard[0].changed, testing::ElementsAre(other.uid, item.uid));
}

TEST_F(PageItemName, ACommandWithoutItemsIsReported) {
    // An empty item list leaves the document alone and raises an assertion.
    ExpectNoChange([&] { NewCommand(kSetPageItemNameCmdBoss).Set<IStringData>("Nobody").Process(); });
    ExpectAssertion("SetPageItemNameCmd got bad item list!");
}

}  // namespace
