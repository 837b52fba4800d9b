/*
 * Checks that a copied object style arrives without its keyboard shortcut when a style of the
 * target document other than the root style already answers to it, and with it otherwise. The
 * fixture keeps one style with the shortcut in a second document; the tests alter the target's
 * styles and then ask `ShortcutOfACopy`, which copies that style, reads the result and undoes the
 * copy. Since each such look leaves the target as it was, a plain `Undo()` after it reverses the
 * test's own last change.
 */
#include "document/Documents.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/document/IDocument.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "support/DocumentFixture.h"

namespace {

constexpr VirtualKey kKey{'K'};
constexpr int16_t kControl = 2;

// Both halves count in the comparison, so the same key with other modifiers is a different
// shortcut.
struct Shortcut {
    VirtualKey key = kVirtualNullKey;
    int16_t modifiers = 0;

    bool operator==(const Shortcut&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages: `kKept`
    // prints as "75+2".
    friend void PrintTo(const Shortcut& shortcut, std::ostream* out) {
        *out << static_cast<int32_t>(shortcut.key) << "+" << shortcut.modifiers;
    }
};

constexpr Shortcut kKept{kKey, kControl};
// A clash must clear the modifiers along with the key, or the comparison with this value fails.
constexpr Shortcut kCleared{};

/// A style of another document copied into the fixture's, whose styles may already answer to its shortcut.
class ShortcutClash : public DocumentFixture {
protected:
    ShortcutClash() : source(Documents::New()), sourceWs(QueryDocument(source.database)->GetDocWorkSpace()) {
        original = NewStyle(sourceWs, "Original", kKept);
    }

    static IStyleGroupManager& Styles(const UIDRef& ws) { return *Query<IStyleGroupManager>(ws); }

    static Shortcut ShortcutOf(const UIDRef& style) {
        Shortcut shortcut;
        shortcut.key = Query<IObjectStyleInfo>(style)->GetKeyboardShortcut(shortcut.modifiers);
        return shortcut;
    }

    static void SetShortcut(const UIDRef& style, const Shortcut& shortcut) {
        // A step of its own lets one `Undo()` reverse just this change.
        InOneStep([&] { Query<IObjectStyleInfo>(style)->SetKeyboardShortcut(shortcut.key, shortcut.modifiers); });
    }

    /// A style answering to `shortcut` at the end of `group` of `ws`, or of its root group, made in one step.
    static UID NewStyle(const UIDRef& ws, const char* name, const Shortcut& shortcut, UID group = kInvalidUID) {
        UID style;
        InOneStep([&] {
            // The UID comes from the database of `ws`, so the same helper serves the source
            // document and the target.
            style = ws.database->NewUID(kObjectStyleBoss);
            const auto record = Query<IObjectStyleInfo>(ws.database, style);
            record->SetName(VoString(name), false);
            record->SetBasedOn(Styles(ws).GetRootStyleUID());
            record->SetKeyboardShortcut(shortcut.key, shortcut.modifiers);
            const auto parent = group ? Query<IStyleGroupHierarchy>(ws.database, group) : Styles(ws).GetRootHierarchy();
            // The style joins the tree last, when its name, base and shortcut are already set.
            parent->Add(Query<IStyleGroupHierarchy>(ws.database, style), -1);
        });
        return style;
    }

    UID NewGroup(const char* name, UID parent = kInvalidUID) const {
        EXPECT_EQ(facade->CreateStyleGroup(workspace.FindBoss(), VoString(name), parent, -1), kSuccess);
        // Creation answers only an error code, so the group is looked up by name under its parent;
        // the name must be unique there.
        return Styles(workspace).FindByName(parent, VoString(name));
    }

    /// Copies the original into the target's root group and answers the copy.
    UIDRef Copy() const {
        // The item list is empty but names the target's database; the style to copy travels
        // separately, as a reference into the source document.
        NewCommand copy(kCopyOneObjectStyleCmdBoss, UIDList(database));
        copy.Set<IUIDData>(UIDRef(source.database, original))
            .Set<IIntData>(static_cast<int32_t>(IID_IOBJECTSTYLEGROUPMANAGER.Get()))
            .Set<IStringData>(VoString(u"Copy"))
            .With<IStylePositionData>(
                [&](IStylePositionData& where) { where.SetPath(VoString(), workspace, IID_IOBJECTSTYLEGROUPMANAGER); });
        const UIDList made = copy.ProcessForItems();
        EXPECT_EQ(made.Length(), 1);
        // A command that made nothing yields a null reference, which callers can tell by its
        // `uid`.
        return made.IsEmpty() ? UIDRef() : made.First();
    }

    /// The shortcut that a copy of the original gets; the copy is undone again.
    Shortcut ShortcutOfACopy() {
        const UIDRef copy = Copy();
        // Key -1 equals neither `kKept` nor `kCleared`, so a failed copy fails either expectation
        // instead of passing for a cleared shortcut.
        const Shortcut shortcut = copy.uid ? ShortcutOf(copy) : Shortcut{VirtualKey{-1}};
        Undo();
        // The undo has the target find its shortcuts anew; a find now has it follow the next change instead.
        Styles(workspace).FindByShortcut(kKey, kControl, kInvalidUID);
        return shortcut;
    }

    UIDRef Target(UID style) const { return {database, style}; }

    const Utils<Facade::IObjectStylesFacade> facade;
    // Members are initialised in the order declared here, and `sourceWs` is found through
    // `source`, so `source` has to stay first.
    const UIDRef source;
    const UIDRef sourceWs;
    // Not const, because it is assigned in the constructor's body, once `sourceWs` exists.
    UID original;
};

TEST_F(ShortcutClash, ACopyAnswersToItsShortcutUnlessAStyleOfTheTargetBesidesTheRootStyleDoes) {
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "no style of the target has a shortcut";
    // This style shares only the key and the next one only the modifiers; neither counts as a
    // clash.
    const UID alike = NewStyle(workspace, "Other modifiers", {kKey, 0});
    NewStyle(workspace, "Other key", {VirtualKey{'J'}, kControl});
    EXPECT_EQ(ShortcutOfACopy(), kKept);
    SetShortcut(Target(Styles(workspace).GetRootStyleUID()), kKept);
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "the first style listed, the root style, is passed over";
    SetShortcut(Target(alike), kKept);
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "a style that took the shortcut";
    SetShortcut(Target(alike), {kKey, 0});
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "and gave it up";

    // Two levels deep, so that a search of the root group's direct children alone would miss the
    // style.
    const UID inner = NewGroup("Inner", NewGroup("Outer"));
    const UID deep = NewStyle(workspace, "Deep", kKept, inner);
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "a style in a nested group answers to it";
    EXPECT_EQ(ShortcutOf(Target(deep)), kKept) << "the target's style keeps it";

    // This copy is not undone. It stays in the target without a shortcut, so it cannot clash later
    // on.
    const UIDRef first = Copy();
    EXPECT_EQ(ShortcutOf(first), kCleared);
    // Moving the nested style to D frees K. The second copy then takes K and becomes the holder
    // that the third one clashes with.
    SetShortcut(Target(deep), {VirtualKey{'D'}, kControl});
    const UIDRef second = Copy();
    EXPECT_EQ(ShortcutOf(second), kKept);
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "the copy before answers to it now";

    // Copies within one document: each original answers to the shortcut already.
    EXPECT_EQ(facade->DuplicateStyleGroup(UIDList(database, inner)), kSuccess);
    // The duplicate is made beside its original, so it is looked up in "Outer".
    const auto outer = Query<IStyleGroupHierarchy>(database, inner)->QueryParent();
    const auto duplicate = Query<IStyleGroupHierarchy>(database, outer->FindByName(VoString(u"Inner copy")));
    ASSERT_TRUE(duplicate);
    // The nested style answers to D by now, so its duplicate clashes with the original over D, not
    // K. The original keeps it.
    EXPECT_EQ(ShortcutOf(Target(duplicate->GetChildUID(0))), kCleared);
    EXPECT_EQ(ShortcutOf(Target(deep)), (Shortcut{VirtualKey{'D'}, kControl}));
}

TEST_F(ShortcutClash, TheClashFollowsUndoRedoDeletionAndReopening) {
    const UID group = NewGroup("Group");
    const UID holder = NewStyle(workspace, "Holder", kKept, group);
    EXPECT_EQ(ShortcutOfACopy(), kCleared);

    // Each look makes a copy and undoes it, after which the change can still be redone.
    SetShortcut(Target(holder), {VirtualKey{'H'}, kControl});
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "after a change of the holder's shortcut";
    // The look has already undone its copy, so this reverses the change of the holder's shortcut.
    Undo();
    Redo();
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "after its undo and redo";
    Undo();
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "after its undo";
    {
        CmdUtils::SequenceContext failing;
        Query<IObjectStyleInfo>(database, holder)->SetKeyboardShortcut(VirtualKey{'H'}, kControl);
        // `Copy()` is called directly, without the undo of `ShortcutOfACopy`: the copy belongs to
        // the open sequence and is rolled back with it.
        EXPECT_EQ(ShortcutOf(Copy()), kKept) << "before the step fails";
        failing.End(kFailure);
    }
    // The failure was provoked, so the error is cleared before more commands run.
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "after the failed step is rolled back";

    // Taking the style out of the tree is tried apart from deleting it, which further down also
    // makes its UID invalid.
    InOneStep([&] { Styles(workspace).Remove(holder); });
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "the holder is out of the tree";
    Undo();
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "and back in";

    // The facade deletes by path, which has to be read while the holder is still in the tree.
    const VoString path = Query<IStyleGroupHierarchy>(database, holder)->GetFullPath(false);
    EXPECT_EQ(facade->DeleteObjectStyles(workspace.FindBoss(), {path}, VoString(), false), kSuccess);
    EXPECT_FALSE(database->IsValidUID(holder));
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "after the holder's deletion";
    Undo();
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "after its undo";

    EXPECT_EQ(facade->DeleteStyleGroup(UIDList(database, group), {}), kSuccess);
    EXPECT_EQ(ShortcutOfACopy(), kKept) << "after the deletion of the holder's group";
    Undo();
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "after its undo";

    // The last undo brought the holder back with K, so the clash must now be found from what was
    // saved.
    SaveAndOpen();
    EXPECT_EQ(ShortcutOfACopy(), kCleared) << "in the reopened document";
}

}  // namespace
