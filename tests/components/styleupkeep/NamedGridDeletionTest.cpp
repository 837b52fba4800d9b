/*
 * Deletes named grids and checks who lets go of them: the object styles that refer to a grid, the
 * workspace's default grid and the name table. Each test starts with three grids, of which `first`
 * is the default. StyleWith ties an object style to a grid, Delete runs the command, and GridRef
 * reads back what the style then names. The same steps are repeated on a reopened older file, and
 * a style is copied to a second document to see what becomes of its reference.
 */
#include "document/Documents.h"
#include "host/commands/CmdUtils.h"
#include "host/references/IReferenceConverter.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleNameTable.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "styles/NamedGrids.h"
#include "support/OldFileFixture.h"

namespace {

class NamedGridDeletion : public OldFileFixture {
protected:
    NamedGridDeletion() {
        InOneStep([&] {
            // The order counts: `first` is made second, and a later test expects it at index 1
            // again after an undo. As the default it also forces the deletion to choose a new one.
            root = NewNamedGrid(workspace, VoString(u"Root Grid"));
            first = NewNamedGrid(workspace, VoString(u"First"));
            second = NewNamedGrid(workspace, VoString(u"Second"));
            Grids()->SetDefaultStyleUID(first);
        });
    }

    InterfacePtr<IStyleNameTable> Grids() const { return Query<IStyleNameTable>(workspace, IID_INAMEDGRIDNAMETABLE); }

    /// An object style at the top of the tree that keeps `grid`.
    UID StyleWith(UID grid) const {
        const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
        UID style;
        InOneStep([&] {
            // The style is put together by hand from a bare object, so name, parent, place in the
            // tree and grid must each be set here.
            style = database->NewUID(kObjectStyleBoss);
            Query<IObjectStyleInfo>(database, style)->SetName(VoString(u"Gridded"), false);
            Query<IObjectStyleInfo>(database, style)->SetBasedOn(styles->GetRootStyleUID());
            styles->GetRootHierarchy()->Add(Query<IStyleGroupHierarchy>(database, style), -1);
            GridRef(database, style)->Set({database, grid});
        });
        return style;
    }

    // The database is a parameter because the tests also look at styles in a reopened file and in
    // another document.
    static InterfacePtr<IUIDData> GridRef(IDataBase* in, UID style) {
        return Query<IUIDData>(UIDRef{in, style}, IID_INAMEDGRIDREF);
    }

    // kInvalidUID as `replacement` stands for a deletion without one.
    static ErrorCode Delete(IDataBase* in, UID grid, UID replacement) {
        return NewCommand(kDeleteNamedGridCmdBoss, UIDList(in, grid))
            .SetAt<IUIDData>(IID_IREPLACEMENTSTYLEDATA, UIDRef{in, replacement})
            .Process();
    }

    UID root, first, second;
};

TEST_F(NamedGridDeletion, StylesTakeTheRootGridAndTheDefaultTheReplacementOrTheRoot) {
    struct Case {
        const char* what;
        bool withReplacement;
    };
    // Both cases run in one document. The undo at the end of the first brings `first` back as the
    // default, which the second case needs.
    for (const Case& test : {Case{"with a replacement", true}, Case{"without", false}}) {
        SCOPED_TRACE(test.what);
        const UID style = StyleWith(first);
        const UID untouched = StyleWith(second);
        ExpectUndoable(
            [&] { EXPECT_EQ(Delete(database, first, test.withReplacement ? second : kInvalidUID), kSuccess); });
        EXPECT_FALSE(database->IsValidUID(first));
        // The user's replacement is for the default only: styles always fall back to the root grid.
        EXPECT_EQ(GridRef(database, style)->Get().uid, root);
        EXPECT_EQ(GridRef(database, untouched)->Get().uid, second);
        // The default was `first`, so it becomes `second` in the first case and `root` in the
        // second.
        EXPECT_EQ(Grids()->GetDefaultStyleUID(), test.withReplacement ? second : root);
        EXPECT_EQ(Grids()->GetStyleIndex(first), -1);
        // Undone, everything names the grid again.
        Undo();
        ASSERT_TRUE(database->IsValidUID(first));
        EXPECT_EQ(GridRef(database, style)->Get().uid, first);
        EXPECT_EQ(Grids()->GetDefaultStyleUID(), first);
        EXPECT_EQ(Grids()->GetStyleIndex(first), 1);
    }
}

TEST_F(NamedGridDeletion, RefusesTheRootGridAReplacementThatGoesTooAndWhatIsNoGrid) {
    const UID style = StyleWith(first);
    ExpectNoChange([&] {
        EXPECT_NE(Delete(database, root, kInvalidUID), kSuccess);
        // The replacement is itself in the list to delete, so a default moved to it would name a
        // grid that is gone.
        EXPECT_NE(NewCommand(kDeleteNamedGridCmdBoss, UIDList(database, {first, second}))
                      .SetAt<IUIDData>(IID_IREPLACEMENTSTYLEDATA, UIDRef{database, second})
                      .Process(),
                  kSuccess);
        // An object style stands in for a grid, here as the thing to delete and in the next line
        // as the replacement.
        EXPECT_NE(Delete(database, style, kInvalidUID), kSuccess);
        EXPECT_NE(Delete(database, first, style), kSuccess);
        EXPECT_NE(Delete(database, UID(9999), kInvalidUID), kSuccess) << "a grid that does not exist";
    });
    EXPECT_EQ(GridRef(database, style)->Get().uid, first);
}

TEST_F(NamedGridDeletion, AGridAddedAgainIsListedOnceAndGoesWhole) {
    // The constructor has already listed `first`, so the count must stay at 3. A second entry
    // would survive the deletion and still give an index below.
    InOneStep([&] { Grids()->AddStyle(first); });
    EXPECT_EQ(Grids()->GetNumStyles(), 3);
    EXPECT_EQ(Delete(database, first, kInvalidUID), kSuccess);
    EXPECT_EQ(Grids()->GetStyleIndex(first), -1);
}

TEST_F(NamedGridDeletion, AStyleOfAnEarlierFileKeepsItsGridAndLetsItGo) {
    const UID style = StyleWith(first);
    const std::string bytes = Stored({database, style}, IID_INAMEDGRIDREF);
    // Without stored bytes the reopened style would have no grid to read, and the rest would prove
    // nothing.
    ASSERT_FALSE(bytes.empty());
    // Such files kept the grid in a plain stored UID, with the same bytes.
    IDataBase* opened =
        OpenAs({kPageItemsPluginID, {27, 1}}, {database, style}, {{IID_INAMEDGRIDREF, "StoredUIDData"_impl, bytes}});
    ASSERT_TRUE(opened);
    // Checked before the deletion, so that a reference lost in opening is not mistaken for one the
    // deletion moved.
    ASSERT_EQ(GridRef(opened, style)->Get().uid, first);
    EXPECT_EQ(Delete(opened, first, kInvalidUID), kSuccess);
    EXPECT_EQ(GridRef(opened, style)->Get().uid, root);
}

TEST_F(NamedGridDeletion, AStyleCopiedToAnotherDocumentNamesNoneOfItsObjectsAsItsGrid) {
    const UID style = StyleWith(second);
    const UIDRef other = Documents::New();
    UID copy;
    InOneStep(
        [&] { copy = QueryReferenceConverter(kObjectStyleBoss)->ConvertReference(database, style, other.database); });
    // The copy must be a real style first, since the missing grid checked next is only meaningful
    // on one.
    ASSERT_TRUE(Has<IObjectStyleInfo>(UIDRef{other.database, copy}));
    // A UID counts only within its own database. Carried over as a number, it could name some
    // unrelated object of the other document.
    EXPECT_EQ(GridRef(other.database, copy)->Get().uid, kInvalidUID);
}

}  // namespace
