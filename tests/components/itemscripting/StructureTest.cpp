/*
 * Drives the scripting methods that change how page items are arranged: delete, duplicate,
 * restack, ungroup, unlink from a master and combine paths. The tests make items through the
 * fixture, run a method with Call, then compare the error, the undo step or the resulting tree.
 * kBosses puts a recording command behind the three unlink bosses, so the unlink test reads the
 * request from RecordedUnlinkCmd::last instead of looking for a changed document. Some tests lower
 * the script version in engine.context partway, and the rest of such a test runs under the older
 * rules.
 */
#include "ItemScriptFixture.h"
#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/document/ILayerList.h"
#include "host/document/IMasterItemLink.h"
#include "host/document/ISpreadList.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "text/Stories.h"

using testing::ElementsAre;

namespace {

// Names the item itself as its master, which yields a master UID without any master spread to hold
// one. The unlink test needs no more than that for its item to count as an override.
class OverridingLink final : public CVoUnknown<IMasterItemLink> {
public:
    using CVoUnknown::CVoUnknown;
    UID GetMasterItemUID() const override { return GetUID(this); }
};

class RecordedUnlinkCmd final : public Command {
public:
    using Command::Command;
    // Overwritten by each run and not reset, so it has to be read straight after the call being
    // checked.
    static inline std::tuple<ClassID, UIDList, UIDRef> last;

private:
    void Do() override {
        // Of the three bosses in kBosses only kRemoveMasterOverrideCmdBoss is given kUIDListData;
        // the other two fall back to the command's own item list.
        const auto* listed = Sibling<IUIDListData>();
        last = {GetClass(this), listed ? listed->Get() : Items(), Data<IUIDData>().Get()};
    }
};

// The three commands share one recorder, so the class it stores is what tells them apart.
const BossTable kBosses{
    Boss("OverridingItem"_class, kSplineItemBoss, {{IID_IMASTERITEMLINK, "OverridingLink"_impl}}),
    CommandBoss(kUnlinkTextFrameCmdBoss, "RecordedUnlinkCmd"_impl, {kUIDData}),
    CommandBoss(kDetachFromMasterCmdBoss, "RecordedUnlinkCmd"_impl, {kUIDData}),
    CommandBoss(kRemoveMasterOverrideCmdBoss, "RecordedUnlinkCmd"_impl, {kUIDData, kUIDListData}),
};

class ScriptStructure : public ItemScriptFixture {
protected:
    /// The pages run from -612 to 0 and from 0 to 612.
    ScriptStructure() : ItemScriptFixture({.pages = 2}) { engine.context.version = kCurrentScriptVersion; }

    UIDRef Duplicate(const UIDRef& item, const ScriptValue& key) {
        return ItemOf(Call(item, m_Duplicate, {{p_KeyObject, key}}));
    }
};

TEST_F(ScriptStructure, ADeletedItemComesBackWithUndo) {
    const ScriptValue item = Rectangle({0, 0, 10, 10});
    ExpectUndoable([&] { Call(item, m_Delete); });
    EXPECT_THAT(Get(item, p_Locked), FailsWith(kScriptObjectDeletedError));
    Undo();
    EXPECT_THAT(Get(item, p_Locked), Gives(false));
}

TEST_F(ScriptStructure, DeletingALoadedItemKeepsTheOthersInOrder) {
    const UIDRef a = LoadedItem(), b = LoadedItem(), c = LoadedItem(), d = LoadedItem(), inHand = LoadedItem();
    const auto gun = Query<IPlaceGun>(document);
    InOneStep([&] {
        gun->Unload(inHand);
        // Unloaded first, then put in hand: the item is still with the gun but no longer in its
        // loaded list, which is why the list checked below ends with d.
        gun->SetItemInHand(inHand.uid);
    });
    ExpectUndoable([&] { EXPECT_THAT(Call(b, m_Delete), Succeeds()); });
    EXPECT_EQ(gun->GetLoadedItems(), (UIDList{a, c, d}));
    EXPECT_FALSE(b.Exists());
    // The item in hand refuses even deletion, while a loaded one such as b could be deleted and
    // refuses only the methods in the loop.
    ExpectRefused(kInPlaceGunError, {}, [&] { return Call(inHand, m_Delete); });
    for (const ScriptID method :
         {m_Duplicate, m_BringForward, m_Ungroup, m_Unlink, m_UnionPath, m_ReleaseCompoundPath}) {
        ExpectRefused(kInPlaceGunError, {}, [&] { return Call(a, method); });
    }
}

TEST_F(ScriptStructure, ACopyGoesByAnOffsetOrToAPlacePageOrLayer) {
    const UIDRef item = Rectangle({-600, 0, -590, 10}), upper = AddLayer({.name = "Upper"});
    // The copies down to the unlock come from a locked item, so the lock must not keep a copy from
    // being moved.
    Lock(item);
    UIDRef copy;
    ExpectUndoable([&] { copy = ItemOf(Call(item, m_Duplicate, {{p_By, {10, 0}}})); });
    EXPECT_EQ(Bounds(copy), (VoRect{-590, 0, -580, 10}));
    // The item starts 12 from the left edge of its page (-612 to -600). The copy keeps that
    // distance on the next page, which starts at 0, hence 12 to 22.
    EXPECT_EQ(Bounds(Duplicate(item, Page(1))), (VoRect{12, 0, 22, 10}));
    EXPECT_EQ(Parent(Duplicate(item, upper)), LayerOf(spread, upper));
    // A string is accepted as a key but moves nothing.
    EXPECT_EQ(Bounds(Duplicate(item, "ignored")), Bounds(item));

    Set(item, p_Locked, false);
    // Script bounds run top, left, bottom, right. The place is x 30 and y 40, so the 10 by 10 copy
    // reads 40, 30, 50, 40.
    EXPECT_THAT(Get(Duplicate(item, {30, 40}), p_GeometricBounds), Gives({40, 30, 50, 40}));
    for (const auto& bad :
         Parameters{{p_KeyObject, item}, {p_KeyObject, {1, 2, 3}}, {p_KeyObject, {9000, "x"}}, {p_By, 4}}) {
        ExpectRefused(kScriptInvalidValueError, bad.first, [&] { return Call(item, m_Duplicate, {bad}); });
    }
    // In this version a place given under p_KeyObject counts as a missing parameter, not as a bad
    // value.
    engine.context.version = kRk3ScriptVersion;
    ExpectRefused(kScriptMissingParameterError, p_KeyObject, [&] {
        return Call(item, m_Duplicate, {{p_KeyObject, {30, 40}}});
    });
}

TEST_F(ScriptStructure, InAnotherDocumentACopyFindsTheLikeOfItsSpread) {
    const UIDRef second = AddSpread(), third = AddSpread();
    Documents::AddMasterSpread(document);
    const UIDRef master = Documents::AddMasterSpread(document);

    const UIDRef other = Documents::New();
    const UIDRef otherFirst = GetSpreads(other.database).First(), otherSecond = Documents::AddSpread(other);
    Documents::AddMasterSpread(other);
    const UIDRef otherMaster = Documents::AddMasterSpread(other);
    const UIDRef otherLayer = Query<ILayerList>(other)->GetLayers().Last();
    // Spreads are matched by position, second to second. The other document has no third spread,
    // so that copy falls back to the first one. The last master made here pairs with the last one
    // made there.
    for (const auto& [from, to] : {std::pair{second, otherSecond}, {third, otherFirst}, {master, otherMaster}}) {
        const UIDRef copy = Duplicate(Rectangle({0, 0, 10, 10}, LayerOf(from)), otherLayer);
        EXPECT_EQ(Parent(Parent(copy)), to);
    }
}

TEST_F(ScriptStructure, RestackingHeedsAKeyFromVersionFour) {
    const UIDRef a = Rectangle({0, 0, 9, 9}), b = Rectangle({0, 0, 9, 9}), c = Rectangle({0, 0, 9, 9});
    // With a key the item goes just in front of b, not to the front of the layer: a, b, c becomes
    // b, a, c.
    ExpectUndoable([&] { Call(a, m_BringToFront, {{p_KeyObject, b}}); });
    EXPECT_THAT(Children(layer), ElementsAre(b, a, c));
    // Each call moves its item one place: b, a, c becomes a, b, c and then a, c, b.
    Call(b, m_BringForward);
    Call(c, m_SendBackward);
    EXPECT_THAT(Children(layer), ElementsAre(a, c, b));

    const UIDRef foreign = ItemOf(Create(Documents::New(), c_Rectangle));
    ExpectRefused(kScriptInvalidValueError, p_KeyObject, [&] {
        return Call(a, m_SendToBack, {{p_KeyObject, foreign}});
    });
    engine.context.version = kRk3ScriptVersion;
    // The key has no effect in this version: b goes right to the back. Heeding the key would put b
    // just behind c and give a, b, c.
    Call(b, m_SendToBack, {{p_KeyObject, c}});
    EXPECT_THAT(Children(layer), ElementsAre(b, a, c));
}

TEST_F(ScriptStructure, AGroupIsAboveItsMembersUntilItIsUngrouped) {
    const UIDRef a = Rectangle({0, 0, 9, 9}), b = Rectangle({0, 0, 9, 9}), group = Group({a, b});
    EXPECT_THAT(Get(a, p_CodeIbov), Gives(group));
    EXPECT_THAT(Get(group, p_CodeIbov), Gives(nullptr));
    EXPECT_TRUE(Get(group, p_CodeIbel).value.IsEmpty());
    const UIDRef front = Oval({0, 0, 9, 9});
    // The answer was empty while the group was alone on the layer. With an item in front of it,
    // the group gives its topmost member.
    EXPECT_THAT(Get(group, p_CodeIbel), Gives(b));
    // Setting the one property succeeds without doing anything, whereas setting the other fails.
    ExpectNoChange([&] { EXPECT_THAT(Set(a, p_CodeIbov, front), Succeeds()); });
    ExpectRefused(kFailure, {}, [&] { return Set(a, p_CodeIbel, front); });

    ExpectRefused(kScriptMissingObjectError, {}, [&] { return Call(front, m_Ungroup); });
    ExpectUndoable([&] { Call(group, m_Ungroup); });
    EXPECT_THAT(Children(layer), ElementsAre(a, b, front));
}

TEST_F(ScriptStructure, OnlyAnOverrideOfAMasterItemIsUnlinked) {
    const UIDRef plain = Rectangle({0, 0, 9, 9}), item = NewItem("OverridingItem"_class);
    ExpectRefused(kNotMasterItemError, {}, [&] { return Call(plain, m_Unlink, {{p_From, c_Page}}); });
    ExpectRefused(kFailure, {}, [&] { return Call(item, m_Unlink, {{p_From, c_Layer}}); });
    for (const auto& [from, command] :
         {std::pair{c_MasterSpread, kDetachFromMasterCmdBoss}, {c_Page, kRemoveMasterOverrideCmdBoss}}) {
        EXPECT_THAT(Call(item, m_Unlink, {{p_From, from}}), Succeeds());
        // The item arrives in the list by both routes, as the command's own items for the detach
        // and through IUIDListData for the override. The spread comes from IUIDData.
        EXPECT_EQ(RecordedUnlinkCmd::last, std::tuple(command, UIDList(item), spread));
    }

    const auto fromText = [&] { return Call(item, m_Unlink, {{p_From, c_TextFrame}}); };
    ExpectRefused(kScriptMissingObjectError, {}, fromText);
    UIDRef content;
    InOneStep([&] { content = Stories::AddText(item, {}); });
    EXPECT_THAT(fromText(), Succeeds());
    // The command gets the text content, not the frame that holds it, and its IUIDData is left at
    // the default.
    EXPECT_EQ(RecordedUnlinkCmd::last, std::tuple(kUnlinkTextFrameCmdBoss, UIDList(content), UIDRef()));
}

TEST_F(ScriptStructure, PathfindersCombineTheItemWithOthers) {
    struct Case {
        ScriptID method;
        const char* step;
        VoReal left, right;
    };
    // The first rectangle spans 0 to 20 and the second 10 to 30, so they overlap from 10 to 20.
    // Union and exclusive or have the same outer bounds, and only the step name separates them.
    for (const Case& test : {Case{m_IntersectPath, "Intersect Path", 10, 20},
                             {m_UnionPath, "Union Path", 0, 30},
                             {m_DifferencePath, "Difference Path", 0, 10},
                             {m_ReverseDifferencePath, "Reverse Difference Path", 20, 30},
                             {m_ExclusiveOrPath, "Exclusively Or Path", 0, 30}}) {
        const UIDRef a = Rectangle({0, 0, 20, 10}), b = Rectangle({10, 0, 30, 10});
        UIDRef result;
        // The second path is passed twice but must count once: an exclusive or that took it twice
        // would cancel it and leave 0 to 20.
        EXPECT_EQ(ExpectUndoable([&] { result = ItemOf(Call(a, test.method, {{p_With, {b, b}}})); }), test.step);
        EXPECT_EQ(Bounds(result), (VoRect{test.left, 0, test.right, 10})) << test.step;
    }
    const UIDRef item = Rectangle({0, 0, 20, 10}), foreign = ItemOf(Create(Documents::New(), c_Rectangle));
    // The item itself, an item of another document, null and a plain number are all bad values;
    // leaving p_With out altogether is the separate error below.
    for (const ScriptValue& with : {ScriptValue(item), ScriptValue(foreign), ScriptValue(nullptr), ScriptValue(3)}) {
        ExpectRefused(kScriptInvalidValueError, p_With, [&] { return Call(item, m_UnionPath, {{p_With, with}}); });
    }
    ExpectRefused(kScriptMissingParameterError, p_With, [&] { return Call(item, m_MakeCompoundPath); });
}

TEST_F(ScriptStructure, ACompoundPathIsReleasedIntoItsParts) {
    const UIDRef a = Rectangle({0, 0, 9, 9}), b = Rectangle({20, 0, 29, 9}), c = Rectangle({40, 0, 49, 9});
    // The item the method is called on becomes the compound path and keeps its identity, while b
    // and c leave the layer.
    ExpectUndoable([&] { EXPECT_THAT(Call(a, m_MakeCompoundPath, {{p_With, {b, c}}}), Gives(a)); });
    EXPECT_THAT(Children(layer), ElementsAre(a));
    ExpectUndoable([&] { EXPECT_EQ(ScriptValue(Call(a, m_ReleaseCompoundPath)).Items().size(), 3u); });
    EXPECT_EQ(Children(layer).size(), 3u);
}

}  // namespace

DEFINE_HOST_IMPLEMENTATION(OverridingLink);
DEFINE_HOST_IMPLEMENTATION(RecordedUnlinkCmd);
