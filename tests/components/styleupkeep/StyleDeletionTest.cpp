/*
 * Deletes object styles and style groups by command and checks which style the children are based
 * on afterwards. Styles are built directly in the database with a chosen parent and group, then
 * deleted by name, with remap entries that pair a deleted style with its replacement. A
 * replacement is followed up its chain of parents before children take it, so the tests put
 * descendants, cycles and broken links into that chain. Since the first three places of the root
 * group are protected, FillProtectedPlaces must run before the styles that are meant to go.
 */
#include <string>

#include "host/commands/CmdUtils.h"
#include "host/commands/ErrorUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"
#include "pageitems/state/StateIDs.h"
#include "support/DocumentFixture.h"

namespace {

class StyleDeletion : public DocumentFixture {
protected:
    InterfacePtr<IStyleGroupManager> Styles() const {
        return Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    }
    UID Root() const { return Styles()->GetRootStyleUID(); }

    /// A style at the end of `group` (the root group for none), based on `basedOn` (the root style for none).
    UID NewStyle(const std::string& name, UID basedOn = kInvalidUID, UID group = kInvalidUID) const {
        UID style;
        // The parent is settled before the step begins, so the root style is looked up only when
        // no other is given.
        const UID parent = basedOn ? basedOn : Root();
        InOneStep([&] {
            style = database->NewUID(kObjectStyleBoss);
            Query<IObjectStyleInfo>(database, style)->SetName(VoString(name.c_str()), false);
            Query<IObjectStyleInfo>(database, style)->SetBasedOn(parent);
            const auto into = group ? Query<IStyleGroupHierarchy>(database, group) : Styles()->GetRootHierarchy();
            into->Add(Query<IStyleGroupHierarchy>(database, style), -1);
        });
        return style;
    }

    // The command makes the group and leaves its UID in its own data, so the UID is read only
    // after Process.
    UID NewGroup(const char16_t* name) const {
        const NewCommand command(kNewStyleSetCmdBoss, workspace);
        Query<IStyleSetInfo>(command.Get())->Set(VoString(name));
        EXPECT_EQ(command.Process(), kSuccess);
        return Query<IUIDData>(command.Get())->Get().uid;
    }

    /// Three styles that the root group protects by their place, so that the next ones may go.
    void FillProtectedPlaces() const {
        while (Styles()->GetRootHierarchy()->GetChildCount() < 3) NewStyle("Kept");
    }

    UID BasedOn(UID style) const { return Query<IObjectStyleInfo>(database, style)->GetBasedOn(); }
    bool Exists(UID style) const { return database->IsValidUID(style); }

    // Styles are named by string, but remap entries hold UIDs. A style without an entry has no
    // replacement.
    ErrorCode Delete(const std::vector<VoString>& names, std::vector<StyleRemapEntry> remap = {}) const {
        NewCommand command(kDeleteObjectStylesCmdBoss, workspace);
        command.Set<IStringListData>(names).SetAt<IBoolData>(IID_IDONOTIFYDATA, true);
        Query<IStyleRemapData>(command.Get())->Set(std::move(remap));
        return command.Process();
    }
};

TEST_F(StyleDeletion, ChildrenTakeTheReplacementUnlessItDescendsFromTheDeletedStyleOrIsTheChild) {
    struct Case {
        const char* what;
        int replacement;  ///< 0 none, 1 another style, 2 the child's own child, 3 the child, 4 the deleted style.
        bool rootExpected;
    };
    for (const Case& test :
         {Case{"no replacement", 0, true}, Case{"another style", 1, false}, Case{"a descendant", 2, true},
          Case{"the child", 3, true}, Case{"the deleted style", 4, true}}) {
        SCOPED_TRACE(test.what);
        // Only the first round can add styles here; later ones find the places taken.
        FillProtectedPlaces();
        // The children and the other style of earlier rounds remain in the document, so names
        // carry the case to keep the deletion by name to this round's style.
        const std::string name = test.what;
        const UID other = NewStyle(name + " other");
        const UID deleted = NewStyle(name);
        const UID child = NewStyle(name + " child", deleted);
        const UID grandchild = NewStyle(name + " grandchild", child);
        // The case's number picks from this list: 0 gives none, 1 `other`, 2 `grandchild`, 3
        // `child` and 4 `deleted`.
        const UID replacement = std::vector<UID>{kInvalidUID, other, grandchild, child, deleted}[test.replacement];
        ExpectUndoable([&] { EXPECT_EQ(Delete({VoString(name.c_str())}, {{deleted, replacement, true}}), kSuccess); });
        EXPECT_FALSE(Exists(deleted));
        // In the descendant case `grandchild` is based on `child`, so basing `child` on it would
        // close a loop. The root style is taken instead.
        EXPECT_EQ(BasedOn(child), test.rootExpected ? Root() : other);
        // Only direct children of the deleted style move; the next generation keeps its parent.
        EXPECT_EQ(BasedOn(grandchild), child);
    }
}

TEST_F(StyleDeletion, TheStylesGoLastFirstAndOneDeletedEarlierIsNoReplacement) {
    FillProtectedPlaces();
    const UID first = NewStyle("A");
    const UID last = NewStyle("C");
    const UID childOfFirst = NewStyle("Child", first);
    // C is still named as A's replacement in the remap entry, though it no longer exists when A's
    // turn comes.
    EXPECT_EQ(Delete({VoString(u"A"), VoString(u"C")}, {{first, last, true}}), kSuccess);
    EXPECT_FALSE(Exists(first));
    EXPECT_FALSE(Exists(last));
    EXPECT_EQ(BasedOn(childOfFirst), Root()) << "C went first, so A's children cannot take it";
}

TEST_F(StyleDeletion, AStoredCycleAboveTheReplacementEndsTheWalkAtTheRoot) {
    FillProtectedPlaces();
    const UID a = NewStyle("A");
    const UID b = NewStyle("B", a);
    // Now A is based on B and B on A, so going up from A never reaches the root style or the
    // deleted one.
    InOneStep([&] { Query<IObjectStyleInfo>(database, a)->SetBasedOn(b); });
    const UID deleted = NewStyle("Deleted");
    const UID child = NewStyle("Child", deleted);
    // The replacement does not descend from the deleted style, yet it is turned down, because its
    // chain has no end that could show this.
    EXPECT_EQ(Delete({VoString(u"Deleted")}, {{deleted, a, true}}), kSuccess);
    EXPECT_EQ(BasedOn(child), Root());
    InOneStep([&] { Query<IObjectStyleInfo>(database, a)->SetBasedOn(Root()); });  // The document ends sound.
}

TEST_F(StyleDeletion, ABrokenLinkAboveTheReplacementKeepsIt) {
    FillProtectedPlaces();
    const UID above = NewStyle("Above");
    const UID replacement = NewStyle("Replacement", above);
    // The chain now runs from Replacement to Above and stops there, short of the root style.
    InOneStep([&] { Query<IObjectStyleInfo>(database, above)->SetBasedOn(kInvalidUID); });
    const UID deleted = NewStyle("Deleted");
    const UID child = NewStyle("Child", deleted);
    EXPECT_EQ(Delete({VoString(u"Deleted")}, {{deleted, replacement, true}}), kSuccess);
    ExpectAssertion("replaceWithStyleParentUID != kInvalidUID");
    // Unlike a cycle, a chain that simply ends has shown no deleted style on the way, so the
    // replacement stands, with an assertion raised.
    EXPECT_EQ(BasedOn(child), replacement);
}

TEST_F(StyleDeletion, BuiltInsAndTheFirstPlacesOfTheRootGroupStaySilently) {
    const UID early = NewStyle("Early");
    // A user style moved up among the document's normal styles.
    InOneStep([&] { Styles()->GetRootHierarchy()->Move(Query<IStyleGroupHierarchy>(database, early), 1); });
    const UID named = Styles()->FindByName(VoString(u"[Normal Text Frame]"));
    ASSERT_NE(named, kInvalidUID);
    // The log starts after the move above, so only broadcasts of the two deletions could show up
    // in it.
    const BroadcastLog log(workspace);
    ExpectNoChange([&] {
        // A protected style is passed over and the command still succeeds, so the result alone
        // does not tell whether anything was deleted.
        EXPECT_EQ(Delete({VoString(u"[Normal Text Frame]")}), kSuccess);
        EXPECT_EQ(Delete({VoString(u"Early")}), kSuccess);
    });
    ExpectAssertion("(styleIndex >= 3)");
    EXPECT_TRUE(log.On(IID_IOBJECTSTYLEGROUPMANAGER).empty()) << "no deletion is told that did not happen";
    EXPECT_TRUE(Exists(early));
    EXPECT_TRUE(Exists(named));
    EXPECT_EQ(ErrorUtils::VoGetGlobalErrorCode(), kSuccess);
}

TEST_F(StyleDeletion, AGroupGoesWithItsStylesWhoseUsersTakeTheirReplacementsAndBroadcastsOnce) {
    FillProtectedPlaces();
    const UID group = NewGroup(u"Group");
    const UID replacement = NewStyle("Replacement");
    const UID inner = NewStyle("Inner", kInvalidUID, group);
    const UID innerChild = NewStyle("Inner child", inner, group);
    // It lies outside the group but is based on a style inside, so it is the one that needs a new
    // parent when the group goes.
    const UID outside = NewStyle("Outside", innerChild);
    std::vector<BroadcastLog::Entry> broadcasts;
    ExpectUndoable([&] {
        // The log lives only within the step and its entries are copied out, so the count covers
        // the command's own run.
        const BroadcastLog log(workspace);
        const NewCommand command(kDeleteObjectStyleGroupCmdBoss, UIDList(database, group));
        Query<IStyleRemapData>(command.Get())->Set({{innerChild, replacement, true}});
        EXPECT_EQ(command.Process(), kSuccess);
        broadcasts = log.On(IID_IOBJECTSTYLEGROUPMANAGER);
    });
    EXPECT_FALSE(Exists(group));
    EXPECT_FALSE(Exists(inner));
    EXPECT_FALSE(Exists(innerChild));
    EXPECT_EQ(BasedOn(outside), replacement);
    // Three objects go, the group and two styles, but listeners hear of one change, under the
    // group command.
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0].change, kDeleteObjectStyleGroupCmdBoss);
}

}  // namespace
