/*
 * Runs the four restacking commands on five sibling rectangles and checks the child order, the
 * items reported as moved and the change broadcast on the layer. Named turns letters into UIDs for
 * the input, the reference and the expected results alike, so a case reads as plain strings.
 */
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "support/DocumentFixture.h"

namespace {

/// Five siblings, known as a to e from back to front.
class Stacking : public DocumentFixture {
protected:
    Stacking() {
        while (items_.Length() < 5) items_.Append(Rectangle({0, 0, 10, 10}));
    }

    UIDList Named(std::string_view letters) const {
        UIDList named(database);
        // Only a to e are valid: 'c' - 'a' gives index 2. The order of the letters is kept, so
        // comparing with a Named list checks order too.
        for (const char letter : letters) named.Append(items_[letter - 'a']);
        return named;
    }

private:
    UIDList items_;
};

TEST_F(Stacking, EachCommandGivesItsOrder) {
    struct Case {
        ClassID command;
        std::string_view items, reference, order, moved;
    };
    // Moved items are reported from back to front, whatever order they were given in: "ba" yields
    // "ab". For "ade", d and e are already in front, so only a moves. With a reference, two items
    // end up in swapped order: bringing "ae" in front of c gives bcead, with e next to c.
    for (const auto& [id, items, reference, order, moved] : {
             Case{kBringForwardCmdBoss, "ba", "", "cabde", "ab"},
             Case{kBringForwardCmdBoss, "ade", "", "bacde", "a"},
             Case{kSendBackwardCmdBoss, "edab", "", "abdec", "de"},
             Case{kBringToFrontCmdBoss, "eca", "", "bdace", "ac"},
             Case{kSendToBackCmdBoss, "eca", "", "acebd", "ce"},
             Case{kBringToFrontCmdBoss, "a", "c", "bcade", "a"},
             Case{kBringToFrontCmdBoss, "ae", "c", "bcead", "ae"},
             Case{kSendToBackCmdBoss, "e", "c", "abecd", "e"},
             Case{kSendToBackCmdBoss, "ae", "c", "beacd", "ae"},
         }) {
        SCOPED_TRACE(order);
        NewCommand command(id, Named(items));
        if (!reference.empty()) command.Set<IUIDData>(Named(reference).First());
        // Made anew for each case, so that entry 0 comes from this command and not from the undo
        // before it.
        const BroadcastLog log(document);

        ExpectUndoable([&] { EXPECT_EQ(command.ProcessForItems(), Named(moved)); });
        EXPECT_EQ(GetChildren(layer), Named(order));
        EXPECT_EQ(log.On(IID_IHIERARCHY_CHANGE).at(0).change, id);
        EXPECT_EQ(log.On(IID_IHIERARCHY_CHANGE).at(0).origin, layer.uid);
        // Brings back abcde, from which each expected order is worked out.
        Undo();
    }
}

TEST_F(Stacking, WhatCannotMoveIsNeitherChangedNorBroadcast) {
    const UIDRef stranger = Rectangle({0, 0, 1, 1}, LayerOf(AddSpread()));
    const BroadcastLog log(document);
    for (const auto& [id, items] : {std::pair(kBringForwardCmdBoss, Named("de")),
                                    {kBringToFrontCmdBoss, Named("ed")},
                                    {kSendBackwardCmdBoss, Named("ab")},
                                    {kSendToBackCmdBoss, Named("")},
                                    {kBringForwardCmdBoss, UIDList(workspace)}}) {
        const NewCommand command(id, items);
        // Having nothing to move counts as success with an emptied item list, whereas a reference
        // under another parent, below, is an error.
        ExpectNoChange([&] { EXPECT_EQ(command.Process(), kSuccess); });
        EXPECT_TRUE(command.Get()->GetItemList().IsEmpty());
    }
    NewCommand refused(kSendToBackCmdBoss, Named("c"));
    refused.Set<IUIDData>(stranger);
    ExpectNoChange([&] { EXPECT_EQ(refused.Process(), kDifferentParentError); });
    EXPECT_TRUE(refused.Get()->GetItemList().IsEmpty());
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
