/*
 * Runs object style loads, imports, exports and syncs between two live documents and checks what
 * the receiving one holds afterwards. A shared fixture creates both documents and the helpers;
 * derived fixtures add a name clash, a style file on disk or a saved source. A test typically
 * fills the documents, runs one operation and then finds styles again by full path. Stroke weight
 * is the fingerprint that tells whose definition a style carries, so the competing styles get
 * different weights. Styles have to be made before the operation, and where a test runs several
 * cases it undoes or resets what one case left for the next.
 */
#include <cstring>
#include <fstream>
#include <functional>

#include "database/DataBaseImage.h"
#include "database/MemoryStream.h"
#include "document/Documents.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Services.h"
#include "host/plugins/FileTypeRegistry.h"
#include "host/styles/CLoadStyleNameTableCmd.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleLoadMode.h"
#include "host/styles/StyleSyncService.h"
#include "host/values/StreamUtil.h"
#include "objectmodel/BossTable.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "session/SessionFacilities.h"
#include "support/DocumentFixture.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Documents remember the locale of frame grids they were made for.
const BossTable kGridLocaleBosses{
    AddTo(kDocumentBoss, {{IID_IOBJSTYLESGRIDLOCALEFLAG, "StoredBoolData"_impl}}),
};

const RGBColor kRed{1, 0, 0};

// Joins names from the outermost group inwards: {"G", "Child"} gives "G", the separator, "Child".
// The separator goes in only once something precedes it, so a single name comes out unchanged.
VoString Path(std::initializer_list<std::u16string_view> names) {
    WideString path;
    for (const auto name : names) {
        if (!path.empty()) path += kStylePathSeparator;
        path += name;
    }
    return VoString(path);
}

/// A target document, the fixture's, and a source document beside it, each with its root style.
class TwoDocuments : public DocumentFixture {
protected:
    TwoDocuments() : source(Documents::New()), sourceWs(QueryDocument(source.database)->GetDocWorkSpace()) {
        // The results are dropped: the calls are there so that both documents have their root
        // style before a test counts children or looks for changes.
        Styles(sourceWs).GetRootStyleUID();
        Styles(workspace).GetRootStyleUID();
    }

    static IStyleGroupManager& Styles(const UIDRef& ws) { return *Query<IStyleGroupManager>(ws); }

    /// A style of the graphic-frame defaults with a stroke weight, painted in red, in a group or at the top.
    UID NewStyle(const UIDRef& ws, const VoString& name, VoReal weight, UID basedOn = kInvalidUID,
                 UID group = kInvalidUID) const {
        // The attributes are gathered on a temporary target object, from which the facade then
        // makes the style.
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        // The defaults go in first, so that the swatches and the weight applied below have the
        // last word.
        utils->FillTargetWithGraphicFrameDefaults(ws.FindBoss(), target, false);
        // A UID means something only within its database, so the swatch is made in the database
        // that will own the style.
        const UID red = Utils<ISwatchUtils>()->CreateColorSwatch(ws.database, kRed);
        const auto list = Query<IObjectAttributeList>(target, IID_IGFXOBJECTATTRIBUTELIST);
        for (const ClassID swatch : {kFillSwatchAttrBoss, kGapSwatchAttrBoss}) {
            list->ApplyAttribute(MakeAttribute(swatch, red), swatch);
        }
        list->ApplyAttribute(MakeAttribute(kStrokeWeightAttrBoss, weight), kStrokeWeightAttrBoss);
        // Without a base the style hangs from the root style, which BasedOnPath reports as
        // "[None]".
        const UID base = basedOn ? basedOn : Styles(ws).GetRootStyleUID();
        EXPECT_EQ(facade->NewObjectStyle(target, ws.FindBoss(), name, base, false, kVirtualNullKey, 0, group, -1),
                  kSuccess);
        // The facade returns an error code and no UID, so the new style is looked up by its plain
        // name in the group it went into.
        const auto parent = group ? Query<IStyleGroupHierarchy>(ws.database, group) : Styles(ws).GetRootHierarchy();
        return parent->FindByName(name);
    }

    UID NewGroup(const UIDRef& ws, const VoString& name, UID parent = kInvalidUID) const {
        EXPECT_EQ(facade->CreateStyleGroup(ws.FindBoss(), name, parent, -1), kSuccess);
        // Inside a parent the plain name is enough; a group at the top is found through the
        // manager, where its path is just its name.
        return parent ? Query<IStyleGroupHierarchy>(ws.database, parent)->FindByName(name)
                      : Styles(ws).FindByName(name);
    }

    // Gives -1 when the style has no stroke weight of its own in its list. The weights used here
    // are all positive, so a missing attribute cannot pass for an expected one.
    static VoReal WeightOf(const UIDRef& style) {
        return Query<IObjectAttributeList>(style, IID_IGFXOBJECTATTRIBUTELIST)
            ->GetAttributeBossList()
            .Get<VoReal>(kStrokeWeightAttrBoss)
            .value_or(-1);
    }

    // Looks the swatch up in the style's own database. After a load, red comes back only if the
    // stored UID names a red swatch there, so a UID carried over unchanged from the source would
    // not do by itself.
    static std::optional<RGBColor> FillOf(const UIDRef& style) {
        const auto swatch = Query<IObjectAttributeList>(style, IID_IGFXOBJECTATTRIBUTELIST)
                                ->GetAttributeBossList()
                                .Get<UID>(kFillSwatchAttrBoss);
        return swatch ? Utils<ISwatchUtils>()->GetColor({style.database, *swatch}) : std::nullopt;
    }

    /// The full path of the style's based-on style; the name of the root style.
    static VoString BasedOnPath(const UIDRef& style) {
        const UIDRef basedOn{style.database, Query<IObjectStyleInfo>(style)->GetBasedOn()};
        const VoString path = Query<IStyleGroupHierarchy>(basedOn)->GetFullPath(false);
        // The root style has an empty path, hence its name stands in for it.
        return path.IsEmpty() ? Query<IObjectStyleInfo>(basedOn)->GetName() : path;
    }

    /// A style of the target by its full path.
    UIDRef Target(const VoString& path) const { return {database, Styles(workspace).FindByName(path)}; }

    /// A load command from the source into the target's workspace, not processed.
    NewCommand LoadCommand(int32_t strategy, const StyleLoadMaps& maps = {}) const {
        // The item list names the workspace that receives the styles; the source document travels
        // in the command's options. The caller keeps the command if it wants to read results from
        // it after processing.
        NewCommand load(kLoadObjectStyleCmdBoss, UIDList(workspace));
        load.With<ISelectivelyLoadStyleCmdData>([&](ISelectivelyLoadStyleCmdData& options) {
            options.SetSourceIDDoc(source);
            options.SetGlobalClashResolutionStrategy(strategy);
            // The maps hold choices per style and are filled only by the tests that use
            // kFollowEachStyle; the others pass them empty.
            options.SetLoadStyleCmdInfo(maps, IID_IOBJECTSTYLEGROUPMANAGER);
        });
        return load;
    }

    bool GridFlag() const { return Query<IBoolData>(document, IID_IOBJSTYLESGRIDLOCALEFLAG)->Get(); }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    // Has to stay ahead of sourceWs: members are initialised in the order of declaration, and
    // sourceWs is reached through source.database.
    const UIDRef source;
    const UIDRef sourceWs;
};

// Source: "Base" at the top, and "G/Child" based on it; the target has a "Base" of its own.
class ClashingLoad : public TwoDocuments {
protected:
    // The weights tell the styles apart later: 4 is the source's "Base", 6 its "Child" and 1 the
    // target's own "Base".
    ClashingLoad() {
        const UID base = NewStyle(sourceWs, VoString(u"Base"), 4);
        // The group is an argument, so it exists before the style that goes into it is made.
        NewStyle(sourceWs, VoString(u"Child"), 6, base, NewGroup(sourceWs, VoString(u"G")));
        ownBase = NewStyle(workspace, VoString(u"Base"), 1);
    }

    // Kept as a UID so that tests can follow this very object, whatever a load does to its
    // definition.
    UID ownBase;
};

// "Child" has no counterpart in the target, so it arrives under each strategy; only its base
// differs. Overwriting turns the own "Base" from 1 to 4, keeping leaves it at 1 with "Child" based
// on it, and renaming leaves it at 1 but bases "Child" on the new "Base copy".
TEST_F(ClashingLoad, EachGlobalStrategySettlesTheClashAndBringsTheChildInItsGroupInOneStep) {
    struct Case {
        int32_t strategy;
        VoReal ownBaseWeight;       ///< What the target's own "Base" holds afterwards.
        const char16_t* childBase;  ///< The target style that the loaded child is based on.
    };
    for (const Case& expected :
         {Case{kOverwriteAll, 4, u"Base"}, Case{kKeepAll, 1, u"Base"}, Case{kRenameAll, 1, u"Base copy"}}) {
        SCOPED_TRACE(expected.strategy);
        // ExpectUndoable leaves the load applied, which the checks below rely on, and returns the
        // name of the step.
        EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(LoadCommand(expected.strategy).Process(), kSuccess); }),
                  VoString("Load Object Style"));
        EXPECT_EQ(WeightOf({database, ownBase}), expected.ownBaseWeight);
        const UIDRef child = Target(Path({u"G", u"Child"}));
        // Stops here if the style is missing, since the reads below need an existing object.
        ASSERT_TRUE(child.Exists());
        EXPECT_EQ(WeightOf(child), 6);
        EXPECT_EQ(FillOf(child), kRed) << "the swatch is the target document's own";
        EXPECT_EQ(BasedOnPath(child), VoString(expected.childBase));
        // Takes the load back, so that the next strategy again meets only the target's own "Base".
        Undo();
        EXPECT_FALSE(Target(Path({u"G", u"Child"})).Exists());
    }
}

TEST_F(ClashingLoad, ARenamedCopyGetsTheSourceDefinitionAndTheLoadTellsItsNewName) {
    // The command is held in a variable because its name map and its cancelled flag are read after
    // it has run.
    const NewCommand load = LoadCommand(kRenameAll);
    EXPECT_EQ(load.Process(), kSuccess);
    const UIDRef copy = Target(VoString(u"Base copy"));
    EXPECT_EQ(WeightOf(copy), 4);
    // The source's "Base" rests on the source's root style; the copy has to rest on the target's,
    // not on the "Base" it clashed with.
    EXPECT_EQ(BasedOnPath(copy), VoString("[None]"));
    const auto options = Query<ISelectivelyLoadStyleCmdData>(load.Get());
    EXPECT_THAT(options->GetAutoStyleNameMap(IID_IOBJECTSTYLEGROUPMANAGER),
                Contains(std::pair(VoString(u"Base"), VoString(u"Base copy"))));
    EXPECT_EQ(Query<IIntData>(load.Get(), IID_ILOADCANCELLEDDATA)->Get(), 0);
}

TEST_F(ClashingLoad, ACopyInAGroupIsNamedByItsOwnNameNotByItsPath) {
    // Now both source styles clash: "Base" at the top and "Child" inside "G".
    NewStyle(workspace, VoString(u"Child"), 2, kInvalidUID, NewGroup(workspace, VoString(u"G")));
    EXPECT_EQ(LoadCommand(kRenameAll).Process(), kSuccess);
    const UIDRef copy = Target(Path({u"G", u"Child copy"}));
    ASSERT_TRUE(copy.Exists());
    // The suffix is added to the last part of the path. The copy sits at G / "Child copy", and its
    // stored name is "Child copy" without the group.
    EXPECT_EQ(Query<IObjectStyleInfo>(copy)->GetName(), VoString(u"Child copy"));
    EXPECT_EQ(BasedOnPath(copy), VoString(u"Base copy"));
    EXPECT_EQ(WeightOf(Target(Path({u"G", u"Child"}))), 2);
}

// The first load takes "Base" and leaves "Child" out; the second runs on top of its result and
// takes "Child" as well.
TEST_F(ClashingLoad, StyleByStyleTheMapsChooseWhatIsLoadedAndHow) {
    StyleLoadMaps maps;
    // The keys are full paths in the source, so "Child" has to be entered with its group. 1
    // chooses a style and 0 leaves it out.
    maps.importStatus = {{VoString(u"Base"), 1}, {Path({u"G", u"Child"}), 0}};
    // Only "Base" is marked as clashing, because the target has nothing at G / "Child".
    maps.clashStatus = {{VoString(u"Base"), 1}};
    maps.strategies = {{VoString(u"Base"), StyleClashResolutionStrategy::kOverwriteExisting}};
    EXPECT_EQ(LoadCommand(kFollowEachStyle, maps).Process(), kSuccess);
    EXPECT_EQ(WeightOf({database, ownBase}), 4);
    EXPECT_FALSE(Target(Path({u"G", u"Child"})).Exists()) << "not chosen";

    maps.importStatus[Path({u"G", u"Child"})] = 1;
    // A raw value in place of a named strategy: the load must still succeed, and "Child" must end
    // up on "Base" rather than on a copy.
    maps.strategies[VoString(u"Base")] = StyleClashResolutionStrategy{7};
    EXPECT_EQ(LoadCommand(kFollowEachStyle, maps).Process(), kSuccess);
    EXPECT_EQ(BasedOnPath(Target(Path({u"G", u"Child"}))), VoString(u"Base"));
}

// Both strategies must have the same outcome: the own "Base" stays at 1, a copy holds 4, and
// "Child" follows the copy although its base in the source is called "Base".
TEST_F(ClashingLoad, StyleByStyleEitherStrategyThatCopiesBasesTheChildOnTheCopy) {
    for (const auto strategy : {StyleClashResolutionStrategy::kRenameIncoming, StyleClashResolutionStrategy::kRename}) {
        SCOPED_TRACE(static_cast<int32_t>(strategy));
        StyleLoadMaps maps;
        maps.importStatus = {{VoString(u"Base"), 1}, {Path({u"G", u"Child"}), 1}};
        maps.clashStatus = {{VoString(u"Base"), 1}};
        maps.strategies = {{VoString(u"Base"), strategy}};
        ExpectUndoable([&] { EXPECT_EQ(LoadCommand(kFollowEachStyle, maps).Process(), kSuccess); });
        EXPECT_EQ(WeightOf({database, ownBase}), 1);
        EXPECT_EQ(WeightOf(Target(VoString(u"Base copy"))), 4);
        EXPECT_EQ(BasedOnPath(Target(Path({u"G", u"Child"}))), VoString(u"Base copy"));
        // Removes "Base copy" again, so that the second strategy can use the same name.
        Undo();
    }
}

// The names clash across kinds, once each way: "Base" is a style in the source and a group in the
// target, "G" the reverse. Even kOverwriteAll may not replace one kind with the other, so what
// comes in is renamed to "Base copy" and "G copy", and the target's group and its style of weight
// 2 stay.
TEST_F(TwoDocuments, AGroupWhereAStyleGoesGivesTheStyleAUniqueNameAndAStyleWhereAGroupGoesGivesTheGroupOne) {
    const UID base = NewStyle(sourceWs, VoString(u"Base"), 4);
    NewStyle(sourceWs, VoString(u"Child"), 6, base, NewGroup(sourceWs, VoString(u"G")));
    NewGroup(workspace, VoString(u"Base"));
    NewStyle(workspace, VoString(u"G"), 2);
    EXPECT_EQ(LoadCommand(kOverwriteAll).Process(), kSuccess);
    EXPECT_EQ(Query<IStyleGroupHierarchy>(Target(VoString(u"Base")))->GetHierarchyType(),
              IStyleGroupHierarchy::kHierarchyTypeStyleGroup);
    EXPECT_EQ(WeightOf(Target(VoString(u"Base copy"))), 4);
    EXPECT_EQ(WeightOf(Target(VoString(u"G"))), 2);
    const UIDRef child = Target(Path({u"G copy", u"Child"}));
    ASSERT_TRUE(child.Exists());
    // The based-on link follows the loaded style to its new name instead of resolving "Base",
    // which here is a group.
    EXPECT_EQ(BasedOnPath(child), VoString(u"Base copy"));
}

TEST_F(TwoDocuments, AChainIsLoadedParentsFirstAndTheRootStyleIsNeverCopied) {
    const UID a = NewStyle(sourceWs, VoString(u"A"), 1);
    const UID b = NewStyle(sourceWs, VoString(u"B"), 2, a);
    // The arguments nest, so "Outer" is made first, then "Inner" in it, then "C" in "Inner". C is
    // based on B and B on A, both at the top, so the order of the chain is not the order of the
    // groups.
    NewStyle(sourceWs, VoString(u"C"), 3, b,
             NewGroup(sourceWs, VoString(u"Inner"), NewGroup(sourceWs, VoString(u"Outer"))));
    // Counts direct children only: "Inner" and "C" lie deeper and add nothing, which leaves A, B
    // and "Outer" as the three new ones.
    const int32_t before = Styles(workspace).GetRootHierarchy()->GetChildCount();
    EXPECT_EQ(LoadCommand(kOverwriteAll).Process(), kSuccess);
    EXPECT_EQ(BasedOnPath(Target(Path({u"Outer", u"Inner", u"C"}))), VoString(u"B"));
    EXPECT_EQ(BasedOnPath(Target(VoString(u"B"))), VoString(u"A"));
    EXPECT_EQ(BasedOnPath(Target(VoString(u"A"))), VoString("[None]"));
    EXPECT_EQ(Styles(workspace).GetRootHierarchy()->GetChildCount(), before + 3) << "A, B and Outer; no second [None]";
    EXPECT_EQ(Query<IObjectStyleInfo>(Target(VoString(u"A")))->GetTimeStamp(), GlobalTime{2});
}

// By path, G / "A" and H / "A" would be different styles. Matching by name makes them one: the
// target's object keeps its UID, goes from weight 1 to 4 and leaves "H" for "G".
TEST_F(TwoDocuments, MatchedByNameAStyleOfAnotherGroupTakesTheDefinitionAndMovesIntoTheSourcesGroup) {
    NewStyle(sourceWs, VoString(u"A"), 4, kInvalidUID, NewGroup(sourceWs, VoString(u"G")));
    const UID own = NewStyle(workspace, VoString(u"A"), 1, kInvalidUID, NewGroup(workspace, VoString(u"H")));
    const NewCommand load = LoadCommand(kOverwriteAll);
    // Set before processing, as the command reads its options when it runs.
    Query<ISelectivelyLoadStyleCmdData>(load.Get())->SetStyleMatchingStrategy(StyleMatchingStrategyEnum::kByName);
    ExpectUndoable([&] { EXPECT_EQ(load.Process(), kSuccess); });
    // Comparing UIDs shows that the existing object was moved and not replaced by a new one.
    EXPECT_EQ(Target(Path({u"G", u"A"})).uid, own);
    EXPECT_EQ(WeightOf({database, own}), 4);
    EXPECT_FALSE(Target(Path({u"H", u"A"})).Exists());
}

// B is based on A as usual, then A is pointed at B, so neither has a parent that could be loaded
// first. The load has to give up on the pair, report it by an assertion and still bring in
// "Plain".
TEST_F(TwoDocuments, ABasedOnCycleInTheSourceEndsAndLoadsTheRest) {
    const UID a = NewStyle(sourceWs, VoString(u"A"), 1);
    const UID b = NewStyle(sourceWs, VoString(u"B"), 2, a);
    NewStyle(sourceWs, VoString(u"Plain"), 3);
    {
        // The loop is written straight into the source, outside any command, so change monitoring
        // is off for the length of this block.
        const DBChangesMonitorDisabler damage(source.database);
        Query<IObjectStyleInfo>(source.database, a)->SetBasedOn(b);
    }
    EXPECT_EQ(LoadCommand(kOverwriteAll).Process(), kSuccess);
    // Called after the load, to account for an assertion that has already been raised.
    ExpectAssertion("failure in RecursivelyLoadStyles?");
    EXPECT_EQ(WeightOf(Target(VoString(u"Plain"))), 3);
    EXPECT_FALSE(Target(VoString(u"A")).Exists());
    const DBChangesMonitorDisabler repair(source.database);  // The source ends sound.
    Query<IObjectStyleInfo>(source.database, a)->SetBasedOn(kInvalidUID);
}

TEST_F(TwoDocuments, ASourceWhoseStylesHaveNoTreeLoadsNothingAndFails) {
    NewStyle(sourceWs, VoString(u"A"), 1);
    const auto styles = Query<IStyleGroupManager>(sourceWs, IID_IOBJECTSTYLEGROUPMANAGER);
    // Remembered so that the link can be put back at the end.
    const UID tree = GetUID(styles->GetRootHierarchy());
    // Its tree is an object that is none, as in a damaged file.
    const auto relink = [&](UID root) {
        const DBChangesMonitorDisabler damage(source.database);
        styles->SetupRootHierarchyLink(root);
    };
    // The workspace's own UID is a real object but no style hierarchy, so the link resolves to
    // something that cannot serve as a tree.
    relink(sourceWs.uid);
    ExpectNoChange([&] { EXPECT_NE(LoadCommand(kOverwriteAll).Process(), kSuccess); });
    relink(tree);
}

// A cancelled load still returns kSuccess, so callers can tell it from a complete one only by the
// command's cancelled flag. The load mode has to be closed on this way out too, or the workspace
// would go on reporting that it is loading.
TEST_F(TwoDocuments, ACancelStopsTheLoadAndClosesItsLoadMode) {
    NewStyle(sourceWs, VoString(u"A"), 1);
    auto& progress = SessionFacilities::Current().progress;
    // The first time the load asks whether to go on, the answer is to cancel.
    progress.cancelAtCheck = 1;
    StyleLoadMaps maps;
    maps.importStatus = {{VoString(u"A"), 1}};
    const NewCommand load = LoadCommand(kFollowEachStyle, maps);
    ExpectNoChange([&] { EXPECT_EQ(load.Process(), kSuccess); });
    EXPECT_EQ(Query<IIntData>(load.Get(), IID_ILOADCANCELLEDDATA)->Get(), 1);
    EXPECT_FALSE(Query<IStyleLoadMode>(workspace)->IsLoading(IID_IOBJECTSTYLEINFO));

    // Starts the count of checks afresh and cancels one check later, using the same command again.
    progress = {.checks = 0, .cancelAtCheck = 2};
    EXPECT_EQ(load.Process(), kSuccess);
    EXPECT_EQ(Query<IIntData>(load.Get(), IID_ILOADCANCELLEDDATA)->Get(), 1) << "in the second pass";
    EXPECT_FALSE(Query<IStyleLoadMode>(workspace)->IsLoading(IID_IOBJECTSTYLEINFO));
    EXPECT_THAT(Query<ISelectivelyLoadStyleCmdData>(load.Get())->GetAutoStyleNameMap(IID_IOBJECTSTYLEGROUPMANAGER),
                IsEmpty());
}

TEST_F(TwoDocuments, TheGridFlagIsSetByEveryWholeLoadAndByAChosenNormalGridThatMaySetIt) {
    StyleLoadMaps gridChosen;
    gridChosen.importStatus = {{VoString("[Normal Grid]"), 1}};
    struct Case {
        int32_t strategy;
        const StyleLoadMaps* maps;
        // Empty leaves the command's own setting alone; a value is written to it before the load.
        std::optional<bool> maySet;
        bool set;
    };
    const StyleLoadMaps none;
    for (const Case& expected :
         {Case{kKeepAll, &none, std::nullopt, true}, Case{kFollowEachStyle, &none, {}, false},
          Case{kFollowEachStyle, &gridChosen, {}, true}, Case{kFollowEachStyle, &gridChosen, false, false}}) {
        // The flag outlives a case, so without this the true left by the first would show up in
        // the second, which expects false.
        Query<IBoolData>(document, IID_IOBJSTYLESGRIDLOCALEFLAG)->Set(false);
        const NewCommand load = LoadCommand(expected.strategy, *expected.maps);
        // Asks whether there is a value, not whether it is true; the last case depends on this to
        // pass false on.
        if (expected.maySet) Query<IBoolData>(load.Get(), IID_ILOADMAYSETGRIDLOCALEFLAG)->Set(*expected.maySet);
        EXPECT_EQ(load.Process(), kSuccess);
        EXPECT_EQ(GridFlag(), expected.set) << expected.strategy;
    }
}

TEST_F(TwoDocuments, AFileThatCannotBeOpenedIsAFailureThatChangesNothing) {
    const TemporaryFolder folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load tries the file.
    std::ofstream(folder / "foreign.txt") << "not a document";
    for (const auto& file : {folder / "missing.doc", folder / "foreign.txt"}) {
        ExpectNoChange([&] {
            EXPECT_EQ(facade->LoadObjectStylesFromPath(workspace.FindBoss(), 0, file.string(), {}, kOverwriteAll),
                      kFileOpenError);
        });
    }
}

TEST_F(TwoDocuments, ADocumentFileIsLoadedWhetherItIsOpenOrNot) {
    NewStyle(sourceWs, VoString(u"Saved"), 5);
    const TemporaryFolder folder;
    // Saved only after the style is made, so that the file holds it for the second load.
    Documents::Save(source, folder / "source.doc");
    EXPECT_EQ(
        facade->LoadObjectStylesFromPath(workspace.FindBoss(), 0, (folder / "source.doc").string(), {}, kOverwriteAll),
        kSuccess);
    EXPECT_EQ(WeightOf(Target(VoString(u"Saved"))), 5) << "from the open document";

    // From here on the source can be reached only through its file, so the next load has to open
    // it itself.
    Documents::Close(source);
    // Removes "Saved" from the target; otherwise the check after the second load would pass on
    // what the first one left.
    Undo();
    // Counted after the source is closed, so an equal count later means that the load left no
    // database of its own open.
    const std::size_t open = session->DataBases().size();
    EXPECT_EQ(facade->LoadObjectStylesFromFile(workspace.FindBoss(), 0, FvFile((folder / "source.doc").string()), {},
                                               kOverwriteAll),
              kSuccess);
    EXPECT_EQ(WeightOf(Target(VoString(u"Saved"))), 5) << "from the file";
    EXPECT_EQ(session->DataBases().size(), open) << "the document opened for the load is closed after it";
}

/// Exports from the fixture's document; imports into a second one.
class StyleFiles : public TwoDocuments {
protected:
    // Without names all styles are exported; with names, those and the styles they are based on.
    ErrorCode Export(const std::filesystem::path& file, std::vector<VoString> names = {}) const {
        return facade->ExportObjectStyles(workspace.FindBoss(), FvFile(file.string()), names);
    }
    ErrorCode Import(const std::filesystem::path& file, const UIDRef& into) const {
        return facade->ImportObjectStyles(into.FindBoss(), FvFile(file.string()));
    }

    // Declared before file, whose initialiser uses it.
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "styles.styles";
};

TEST_F(StyleFiles, StylesExportedAndImportedKeepTheirAttributesGroupsAndChains) {
    const UID base = NewStyle(workspace, VoString(u"Base"), 4);
    const UID group = NewGroup(workspace, VoString(u"Inner"), NewGroup(workspace, VoString(u"Outer")));
    const UID child = NewStyle(workspace, VoString(u"Child"), 6, base, group);
    // New styles start with all categories enabled. Taking one away makes this list differ from
    // that default, so finding it equal after the import shows that it went through the file.
    Query<IObjStylesAttrCategoriesList>(database, child, IID_IOBJSTYLESATTRCATEGORIESLIST)
        ->RemoveCategory(kObjStylesObccCategory);
    ExpectNoChange([&] { EXPECT_EQ(Export(file), kSuccess); });
    EXPECT_EQ(FileTypeRegistry::GetFileTypeInfoIDForFile(FvFile(file.string())),
              FileTypeRegistry::kExportedObjectStylesFileType);
    EXPECT_THAT(SessionFacilities::Current().workgroup.checkedIn, ElementsAre(file.string()));

    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(Import(file, sourceWs), kSuccess); }), VoString("ImportObjectStylesCmd"));
    // Target looks only in the fixture's document, which is the exporting side here, so the lookup
    // goes through the source's workspace.
    const UIDRef imported{source.database, Styles(sourceWs).FindByName(Path({u"Outer", u"Inner", u"Child"}))};
    ASSERT_TRUE(imported.Exists());
    EXPECT_EQ(BasedOnPath(imported), VoString(u"Base"));
    EXPECT_EQ(WeightOf(imported), 6);
    EXPECT_EQ(FillOf(imported), kRed);
    EXPECT_EQ(Query<IObjStylesAttrCategoriesList>(imported, IID_IOBJSTYLESATTRCATEGORIESLIST)->GetCategories(),
              Query<IObjStylesAttrCategoriesList>(database, child, IID_IOBJSTYLESATTRCATEGORIESLIST)->GetCategories());
    EXPECT_EQ(WeightOf({source.database, Styles(sourceWs).FindByName(VoString(u"Base"))}), 4);
}

// "Base" comes along unasked because "Child" would otherwise have nothing to be based on; "Other"
// is not in that chain and stays out.
TEST_F(StyleFiles, ANamedStyleIsExportedWithTheStylesItIsBasedOnAndNoOthers) {
    const UID base = NewStyle(workspace, VoString(u"Base"), 4);
    NewStyle(workspace, VoString(u"Child"), 6, base);
    NewStyle(workspace, VoString(u"Other"), 8);
    EXPECT_EQ(Export(file, {VoString(u"Child")}), kSuccess);
    EXPECT_EQ(facade->LoadObjectStylesFromFile(sourceWs.FindBoss(), 0, FvFile(file.string()), {}, kOverwriteAll),
              kSuccess)
        << "a style file given to the load is imported";
    EXPECT_TRUE(Styles(sourceWs).FindByName(VoString(u"Child")));
    EXPECT_TRUE(Styles(sourceWs).FindByName(VoString(u"Base")));
    EXPECT_FALSE(Styles(sourceWs).FindByName(VoString(u"Other")));
}

TEST_F(StyleFiles, StylesImportedIntoTheSessionGoIntoItsWorkspace) {
    NewStyle(workspace, VoString(u"Shared"), 3);
    EXPECT_EQ(Export(file), kSuccess);
    const UIDRef sessionWs = GetUIDRef(GetExecutionContextSession()->QueryWorkspace());
    EXPECT_EQ(Import(file, sessionWs), kSuccess);
    EXPECT_EQ(WeightOf({sessionWs.database, Styles(sessionWs).FindByName(VoString(u"Shared"))}), 3);
}

TEST_F(StyleFiles, AFileThatCannotBeWrittenOrReadIsAnErrorAndChangesNothing) {
    NewStyle(workspace, VoString(u"A"), 1);
    EXPECT_EQ(Export(file), kSuccess);
    const auto earlier = std::filesystem::file_size(file);
    // Makes a second export differ in content, so that an overwritten file would show in its size.
    NewStyle(workspace, VoString(u"B"), 2);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created or replaced in it.
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool writable = std::ofstream(folder / "probe").good();  // Not so for a user who may write anywhere.
    if (!writable) {
        // The first export checked its file in, so the record is emptied to show that the failed
        // one adds nothing.
        SessionFacilities::Current().workgroup.checkedIn.clear();
        EXPECT_EQ(Export(file), kFileOpenError);
        EXPECT_EQ(std::filesystem::file_size(file), earlier) << "the earlier export stays";
        EXPECT_THAT(SessionFacilities::Current().workgroup.checkedIn, IsEmpty());
    }
    // Restored whether or not the check ran, as the next lines create a file here and the folder
    // has to be removable.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);

    std::ofstream(folder / "foreign.styles") << "not a style file";
    for (const auto& unreadable : {folder / "missing.styles", folder / "foreign.styles"}) {
        ExpectNoChange([&] { EXPECT_EQ(Import(unreadable, sourceWs), kFileOpenError); });
    }
}

// Tries an existing target and an absent one, since a failure halfway could ruin the first or
// leave a fragment as the second.
TEST_F(StyleFiles, AnExportThatFailsOnceItsFileIsOpenLeavesAnEarlierFileAsItWasAndMakesNoOther) {
    NewStyle(workspace, VoString(u"A"), 1);
    EXPECT_EQ(Export(file), kSuccess);
    const std::string earlier = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    // A file that could not be read gives an empty string, and two of those would compare equal
    // below.
    ASSERT_FALSE(earlier.empty());
    // With another style in the document, a file written by the failing export would not match the
    // earlier bytes.
    NewStyle(workspace, VoString(u"B"), 2);
    const std::filesystem::path absent = folder / "absent.styles";
    for (const auto& target : {file, absent}) {
        SCOPED_TRACE(target.string());
        // A failure earlier in the step, which the copies of the styles find.
        const CmdUtils::SequenceContext step;
        ErrorUtils::VoSetGlobalErrorCode(kFailure);
        EXPECT_NE(Export(target), kSuccess);
    }
    EXPECT_TRUE((std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str() == earlier)
        << "the earlier export stays, byte for byte";
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(StyleFiles, AnImportWhoseFileTheWorkgroupCannotRefreshChangesNothing) {
    NewStyle(workspace, VoString(u"A"), 1);
    EXPECT_EQ(Export(file), kSuccess);
    // The file itself is good; only the workgroup's answer fails, and the import has to stop on it
    // before touching the document.
    SessionFacilities::Current().workgroup.latestVersionAnswer = kFailure;
    ExpectNoChange([&] { EXPECT_NE(Import(file, sourceWs), kSuccess); });
    ExpectAssertion("IWorkgroupFacade::EnsureLatestVersion failed!");
}

// Exports one group with one style, rewires the links in the file so that they form a loop, and
// expects the import to refuse it with the same error as an unreadable file.
TEST_F(StyleFiles, AFileWhoseTreeOfStylesComesBackOnItselfIsRefusedAndChangesNothing) {
    NewStyle(workspace, VoString(u"Child"), 6, kInvalidUID, NewGroup(workspace, VoString(u"Outer")));
    ASSERT_EQ(Export(file), kSuccess);
    const std::string exported = (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
    constexpr std::size_t kHeader = 12;  // The magic and the version of the file.
    DataBaseImage image;
    ReadStream in(std::string_view(exported).substr(kHeader));
    // The same function serves both directions: with a read stream it fills the image, with a
    // write stream further down it writes it out.
    XferImage(in, image);

    /// The group's node: its group, its name, and last the one style it holds.
    using Damage = std::function<void(DataBaseImage&, std::string & outer)>;
    // Once the paths of its styles never ended; once listing the styles of the root never did.
    const Damage underItsOwnStyle = [](DataBaseImage&, std::string& outer) {
        // Copies the UID at the end of the record, the style, over the one at its start, the
        // parent. Walking upwards then goes from "Outer" to "Child" and back to "Outer" without
        // reaching the root.
        std::memcpy(outer.data(), outer.data() + outer.size() - sizeof(UID), sizeof(UID));
    };
    const Damage holdingTheRoot = [](DataBaseImage& damaged, std::string& outer) {
        const auto root =
            std::ranges::find(damaged.objects, kObjectStyleRootGroupBoss, &DataBaseImage::Object::classID);
        // Puts the root group where the style was, so walking downwards goes from the root to
        // "Outer" and back to the root. Both kinds of damage overwrite a UID in place, so the
        // record keeps its length.
        std::memcpy(outer.data() + outer.size() - sizeof(UID), &root->uid, sizeof(UID));
    };
    for (const Damage& damage : {underItsOwnStyle, holdingTheRoot}) {
        // Each kind of damage gets its own copy, so the second does not build on the first.
        DataBaseImage damaged = image;
        // Finds "Outer" by its class alone. That works because it is the only ordinary group
        // exported; the root group has a class of its own.
        auto& outer = *std::ranges::find(damaged.objects, kObjectStyleGroupBoss, &DataBaseImage::Object::classID);
        damage(damaged, std::ranges::find(outer.records, IID_ISTYLEGROUPHIERARCHY, &DataBaseImage::Record::iid)->bytes);
        // The header is taken over unchanged and the damaged image follows it, so the file still
        // passes for a style file until its tree is looked at.
        std::string bytes = exported.substr(0, kHeader);
        WriteStream out(bytes);
        XferImage(out, damaged);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        ExpectNoChange([&] { EXPECT_EQ(Import(file, sourceWs), kFileOpenError); });
    }
}

/// The target is the fixture's document; the source a saved document that is open.
class StyleSync : public TwoDocuments {
protected:
    // Gives the source a file by which Sync can name it. Tests add their styles after this save
    // and do not save again, so what a sync brings over can only come from the open document.
    StyleSync() { Documents::Save(source, file); }

    void Sync() const {
        const auto services = QueryServices<IStyleSyncService>(kStyleSyncService);
        // Exactly one service is expected, and the lines below index it. A failure here leaves
        // only this function, not the calling test.
        ASSERT_EQ(services.size(), 1u);
        EXPECT_EQ(services[0]->GetStyleProtocol(), IID_IOBJECTSTYLEGROUPMANAGER);
        services[0]->SyncStyles(FvFile(file.string()), QueryDocument(database).get());
    }

    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "source.doc";
};

TEST_F(StyleSync, TheTargetTakesEveryStyleOfTheSourceAndKeepsItsOwn) {
    const UID base = NewStyle(sourceWs, VoString(u"Base"), 4);
    NewStyle(sourceWs, VoString(u"Child"), 6, base, NewGroup(sourceWs, VoString(u"G")));
    InOneStep([&] { Query<IObjectStyleInfo>(source.database, base)->SetKeyboardShortcut(VirtualKey{'B'}, 2); });
    // Shares its name with the source's "Base" and has to be overwritten, whereas "Mine" has no
    // counterpart and has to survive with its weight of 9.
    const UID own = NewStyle(workspace, VoString(u"Base"), 1);
    const UID mine = NewStyle(workspace, VoString(u"Mine"), 9);
    Query<IBoolData>(document, IID_IOBJSTYLESGRIDLOCALEFLAG)->Set(false);
    Sync();
    EXPECT_EQ(WeightOf({database, own}), 4) << "overwritten under its own name";
    // Starts at 0, so the 2 checked below must have been filled in by the call.
    int16_t modifiers = 0;
    EXPECT_EQ(Query<IObjectStyleInfo>(database, own)->GetKeyboardShortcut(modifiers), VirtualKey{'B'});
    EXPECT_EQ(modifiers, 2);
    EXPECT_EQ(BasedOnPath(Target(Path({u"G", u"Child"}))), VoString(u"Base"));
    EXPECT_EQ(WeightOf({database, mine}), 9);
    EXPECT_FALSE(GridFlag()) << "the source's [Normal Grid] may not mark a target that was not made for grids";
    // Sync makes no use of a result from SyncStyles, so a failure would have to show in the global
    // error code.
    EXPECT_EQ(ErrorUtils::VoGetGlobalErrorCode(), kSuccess);
}

// The file from the constructor is still on disk, but unlike LoadObjectStylesFromFile the sync
// does not open it: a closed source raises an assertion and leaves the target as it was.
TEST_F(StyleSync, ASourceThatIsNotOpenIsReportedAndSyncsNothing) {
    NewStyle(sourceWs, VoString(u"Base"), 4);
    Documents::Close(source);
    ExpectNoChange([&] { Sync(); });
    ExpectAssertion("iSourceDoc != nil");
}

}  // namespace
