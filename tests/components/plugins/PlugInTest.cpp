/*
 * Loads the built library and checks what a host relies on: one exported entry, an ID and a path
 * for each loaded copy, and the classes it installs. LoadedPlugIn opens the library, and a Session
 * made from its result registers the module's implementations and boss factories with ObjectModel
 * until the session ends. The test without a session sees nothing installed, while those with one
 * compare IDs, order and hooks with expected lists.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>

#include "host/plugins/IPlugIn.h"
#include "objectmodel/AssertionLog.h"
#include "objectmodel/Module.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/adornments/AdornmentIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/BuildPaths.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;

// The Module is a temporary, so callers rely on the library staying mapped after it is gone.
IPlugIn* LoadedPlugIn() { return Module(ModulePath()).PlugIn(); }

TEST(PlugIn, TheLibraryExportsOnlyItsEntry) {
    // The tool prints just the names of the defined dynamic symbols, so one more exported symbol
    // adds a line and fails the match.
    EXPECT_THAT(RunProcess({"nm", "--dynamic", "--defined-only", "--just-symbols", ModulePath()}).lines,
                ElementsAre("GetPlugIn"));
    EXPECT_EQ(LoadedPlugIn(), LoadedPlugIn());
}

TEST(PlugIn, AFreshLibraryHasNoIDAndKnowsItsOwnPathHoweverLong) {
    const TemporaryFolder folder;
    // Each folder name stays below the usual limit of 255 characters, but the whole path exceeds
    // 400, so a path cut off at a shorter length would not match.
    const auto copy = folder / std::string(200, 'a') / std::string(200, 'b') / "copy.so";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(ModulePath(), copy);

    IPlugIn* plugIn = Module(copy).PlugIn();
    EXPECT_EQ(plugIn->GetResourceFile().GetTString(), copy);
    // To the loader the copied file is a library of its own with its own static data, so an ID
    // given to the first library does not show here.
    EXPECT_EQ(plugIn->GetPluginID(), PluginID());
    plugIn->SetPluginID(PluginID(7));
    EXPECT_EQ(plugIn->GetPluginID(), PluginID(7));
}

TEST(PlugIn, ALibraryLoadedByARelativeNameKnowsItsFullPath) {
    const TemporaryFolder folder;
    std::filesystem::copy_file(ModulePath(), folder / "relative.so");
    const auto home = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    // The leading "./" makes dlopen take this as a path from the current folder and not as a name
    // to search for. RTLD_NODELETE keeps the library mapped after dlclose.
    const std::unique_ptr<void, int (*)(void*)> library(dlopen("./relative.so", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE),
                                                        dlclose);
    // The current folder belongs to the whole process, so it is restored before a failed assertion
    // can leave the test. The path is then asked for from a folder where the relative name no
    // longer leads to the file.
    std::filesystem::current_path(home);

    ASSERT_TRUE(library) << dlerror();
    const auto entry = reinterpret_cast<decltype(&GetPlugIn)>(dlsym(library.get(), "GetPlugIn"));
    EXPECT_EQ(entry()->GetResourceFile().GetTString(), folder / "relative.so");
}

TEST(PlugIn, WithoutASessionItReportsThatAndInstallsNothing) {
    // A null session is reported, but Load still returns true.
    EXPECT_TRUE(LoadedPlugIn()->Load(nullptr));
    LoadedPlugIn()->LoadFactories(PluginID(7), nullptr);

    const auto reported = [](const char* message) {
        // The source line only has to be above zero, so edits that move the check do not break the
        // test.
        return FieldsAre(message, "public/libs/publiclib/plugins/PlugIn.cpp", Gt(0u));
    };
    EXPECT_THAT(TakeAssertions(), ElementsAre(reported("PlugIn::Load - theSession != nil"),
                                              reported("PlugIn::LoadFactories - theSession != nil")));
    EXPECT_TRUE(ObjectModel::InstalledImplementations().empty());
}

TEST(PlugIn, TheHostReceivesEveryListedClassOnceNewestFirst) {
    // The macro keeps only the ID of each entry, so this list follows Implementations.inc without
    // a second copy here.
    const std::vector<ImplementationID> listed{
#define IMPLEMENTATION(id, name) id,
#include "pageitems/Implementations.inc"
    };
    const Session session(LoadedPlugIn());

    std::vector<ImplementationID> received;
    for (const auto& [id, hooks] : ObjectModel::InstalledImplementations()) {
        SCOPED_TRACE(id.Get());
        received.push_back(id);
        ASSERT_TRUE(hooks.create && hooks.destroy && hooks.instanceSize);
        // Each destroy hook must accept a null instance.
        hooks.destroy(nullptr);
        // A class may have the stored hook or the snapshot hook, but not both.
        EXPECT_FALSE(hooks.readWrite && hooks.snapshotReadWrite);
    }
    // The newest comes first, so entries listed as A, B, C are received as C, B, A.
    EXPECT_THAT(received, ElementsAreArray(listed.rbegin(), listed.rend()));
    EXPECT_EQ(std::set(received.begin(), received.end()).size(), received.size());
    EXPECT_THAT(ObjectModel::InstalledBossFactories(),
                ElementsAre(kDeferredAnchoredObjectAdornmentBoss, kGraphicFrameEdgeAdornmentBoss));
}

TEST(PlugIn, TheHostReceivesEachClassWithItsStoredSnapshotAndResetHooks) {
    const Session session(LoadedPlugIn());
    const auto installed = ObjectModel::InstalledImplementations();

    std::set<ImplementationID> ids, stored, snapshots, resets;
    for (const auto& [id, hooks] : installed) {
        ids.insert(id);
        if (hooks.readWrite) stored.insert(id);
        if (hooks.snapshotReadWrite) snapshots.insert(id);
        if (hooks.resetState) resets.insert(id);
    }
    // A class added to the module changes both counts, and their being equal means that no ID is
    // installed twice.
    EXPECT_EQ(installed.size(), 346u);
    EXPECT_EQ(ids.size(), 346u);
    ASSERT_FALSE(installed.empty());
    EXPECT_EQ(installed.front().id, kObjectStyleInfoImpl);
    EXPECT_EQ(installed.back().id, kSetSVGExportTypeExportOptionCmdImpl);
    EXPECT_EQ(ObjectModel::InstalledBossFactories().front(), kDeferredAnchoredObjectAdornmentBoss);

    // The match is exact, so a class that gains or loses its readWrite hook must be entered or
    // taken out here.
    EXPECT_THAT(
        stored,
        UnorderedElementsAre(
            kAccessibilityPrefsImpl, kAlignSettingsImpl, kDistributeOffsetDataImpl, kDistributeSpaceOffsetDataImpl,
            kDrawOptionOverridesImpl, kBasicPageItemNameImpl, kGfxLayoutAttributeOptionsImpl, kGraphicBoundsImpl,
            kImageItemClipSettingsImpl, kItemLockDataImpl, kLockPositionImpl, kObjectExportOptionsImpl,
            kObjectExportOptions2Impl, kObjectExportOptions3Impl, kPageItemAdornmentListImpl, kPageItemBoundsListImpl,
            kPathGeometryImpl, kPathGeometry2Impl, kSessionClipSettingsImpl, kObjStylesAttrCategoriesListImpl,
            kObjStylesTextFrameOptDataImpl, kObjectAttributeListImpl, kObjectStyleGroupManagerImpl,
            kObjectStyleHierarchyImpl, kRootObjectStyleHierarchyImpl, kObjectStyleNameTableImpl, kObjectStyleScriptImpl,
            kSessionRegPolyPrefsImpl, kPageItemScriptImpl, kFlexLayoutContainerAttributesImpl,
            kFlexLayoutContentAttributesImpl, kFlexLayoutPreferencesImpl, kFlexPageItemNameImpl, kObjectStyleInfoImpl));
    const std::initializer_list<ImplementationID> selectionStates{
        kObjectStylesLayoutSelectionCacheImpl, kObjectStylesDefaultSelectionCacheImpl,
        kObjectStylesTextSelectionCacheImpl, kLayoutTargetImpl, kPathSelectionImpl};
    EXPECT_THAT(resets, UnorderedElementsAreArray(selectionStates));
    // These two caches have a snapshot hook without a reset hook, while the selection states have
    // both.
    std::set<ImplementationID> cached{kPageItemCacheImpl, kPageItemBoundsCacheImpl};
    cached.insert(selectionStates);
    EXPECT_EQ(snapshots, cached);
}

TEST(PlugIn, AStylesGraphicAndTransparencyListsAreTheAttributeListUnderNumbersOfTheirOwn) {
    const std::array lists{IID_IGFXOBJECTATTRIBUTELIST, IID_IXPOBJECTATTRIBUTELIST};
    {
        // The session lives only in this block, so the check after it sees the class without what
        // the module added.
        const Session session(LoadedPlugIn());
        const auto installed = ObjectModel::InstalledImplementations();
        const auto list =
            std::ranges::find(installed, kObjectAttributeListImpl, &ObjectModel::InstalledImplementation::id);
        ASSERT_NE(list, installed.end());

        const BossClass* style = ObjectModel::FindClass(kObjectStyleBoss);
        ASSERT_TRUE(style);
        for (const VoIID iid : lists) {
            SCOPED_TRACE(iid.Get());
            const auto row = std::ranges::find(style->Rows(), iid, &BossClass::Row::iid);
            ASSERT_NE(row, style->Rows().end());
            // Only the number differs: the create and readWrite hooks below must be the very
            // functions of the attribute list, so the lists are made and stored alike.
            EXPECT_NE(row->implementation, kObjectAttributeListImpl);
            EXPECT_EQ(row->hooks->create, list->hooks.create);
            EXPECT_EQ(row->hooks->readWrite, list->hooks.readWrite);
        }
    }
    for (const VoIID iid : lists) EXPECT_FALSE(ClassHasInterface(kObjectStyleBoss, iid));
}

}  // namespace
