/*
 * Loads object styles from another document or from a file of exported styles. The dialog route
 * finds the source document, lets the user choose the styles and hands the choices to the path
 * route as maps. The path and file routes build the same load command and differ in how they name
 * the source; files of exported styles go to `ImportObjectStyles` instead.
 */
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentPathUtils.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/plugins/FileTypeRegistry.h"
#include "host/selection/IActiveContext.h"
#include "host/session/CAlert.h"
#include "host/session/IDialogMgr.h"
#include "host/styles/CLoadStyleNameTableCmd.h"
#include "host/values/Translation.h"
#include "pageitems/basic/objectstyles/facade/ObjectStylesFacade.h"

namespace {

/// The plug-in whose resources hold the dialog that lets the user choose the styles to load.
constexpr PluginID kLoadStyleDialogPluginID{0x1BA01};
constexpr uint32_t kViewResourceType = 0x56494557;  // 'VIEW'
constexpr int32_t kLoadStyleDialogResourceID = 3800;
/// What the dialog's panel is told in its `IIntData`; the dialog's to read.
constexpr int32_t kDialogPanelLoadMode = 3;
/// Follows the choices that the maps hold for each style.
constexpr int32_t kFollowTheMaps = 3;

// Leaves the source open: the caller must add a path or a file before processing the command.
NewCommand LoadCommand(IVoUnknown* workspace, const StyleLoadMaps& maps, int32_t globalStrategy) {
    NewCommand command(kLoadObjectStyleCmdBoss, GetUIDRef(workspace));
    command.Set<IIntData>(kLoadStylesCommandMode);
    if (const auto options = Query<ISelectivelyLoadStyleCmdData>(command.Get())) {
        options->SetLoadStyleCmdInfo(maps, IID_IOBJECTSTYLEGROUPMANAGER);
        options->SetGlobalClashResolutionStrategy(globalStrategy);
    }
    return command;
}

InterfacePtr<IWorkspace> QueryActiveWorkspace() {
    const auto context = QuerySession<IActiveContext>();
    return context ? Query<IWorkspace>(context->QuerySetting(IID_IWORKSPACE, false)) : nullptr;
}

}  // namespace

ErrorCode ObjectStylesFacade::LoadObjectStylesWithDialog(const std::string& path) const {
    const Utils<IDocumentPathUtils> documents;
    IDataBase* source = documents ? documents->QueryDataBaseOfPath(path) : nullptr;
    const auto sourceDocument = QueryDocument(source);
    if (!sourceDocument) {
        // An error left by the search for the source is cleared, so that the caller learns of the
        // failure from the result.
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
        return kFailure;
    }
    const UIDRef sourceWorkspace = sourceDocument->GetDocWorkSpace();
    const auto target = QueryActiveWorkspace();
    // Nothing can be loaded without a workspace to load into, and that is no success.
    if (!Verify(target, "No target workspace available.")) return kFailure;
    // Equal references mean the same workspace in the same database, so there is nothing to load:
    // the user is told, and that counts as success.
    if (GetUIDRef(target) == sourceWorkspace) {
        CAlert::WarningAlert(Translated("LoadingObjectStyleFromSameDocument"));
        return kSuccess;
    }

    const Utils<IDialogMgr> dialogs;
    const auto panel =
        dialogs ? dialogs->CreateDialogPanel(kLoadStyleDialogPluginID, kViewResourceType, kLoadStyleDialogResourceID)
                : nullptr;
    const auto choices = Query<ISelectivelyLoadStyleCmdData>(panel);
    if (!choices) return kFailure;
    // Source, style kinds and mode must be in place before `RunModal`, since the dialog works from
    // them.
    choices->SetSourceIDDoc(GetRootRef(source));
    choices->SetLoadStyleTypes({IID_IOBJECTSTYLEGROUPMANAGER});
    const auto mode = Query<IIntData>(panel);
    if (Verify(mode, "LoadStyleDialog: fail to get IIntData interface.")) mode->Set(kDialogPanelLoadMode);
    dialogs->RunModal(panel);
    // The choices can be read once the dialog has closed. A cancelled dialog loads nothing and
    // returns 2.
    const StyleLoadMaps maps = choices->GetLoadStyleCmdInfo(IID_IOBJECTSTYLEGROUPMANAGER);
    if (choices->GetUserCancelled()) return 2;
    // The 3 lands in a parameter that the path route leaves unnamed; `kFollowTheMaps` is what
    // leaves the decision to the user's choices.
    return LoadObjectStylesFromPath(target, 3, path, maps, kFollowTheMaps);
}

ErrorCode ObjectStylesFacade::LoadObjectStylesFromPath(IVoUnknown* workspace, int16_t, const std::string& path,
                                                       const StyleLoadMaps& maps, int32_t globalStrategy) const {
    NewCommand command = LoadCommand(workspace, maps, globalStrategy);
    // The path comes in as UTF-8 and is converted on its way into the command.
    if (const auto pathData = Query<IStringData>(command.Get())) pathData->Set(VoString::FromUTF8(path));
    return command.Process();
}

ErrorCode ObjectStylesFacade::LoadObjectStylesFromFile(IVoUnknown* workspace, int16_t, const FvFile& file,
                                                       const StyleLoadMaps& maps, int32_t globalStrategy) const {
    // Tested first because a file of exported styles has a command of its own; maps and strategy
    // are not used for it.
    if (FileTypeRegistry::GetFileTypeInfoIDForFile(file) == FileTypeRegistry::kExportedObjectStylesFileType) {
        return ImportObjectStyles(workspace, file);
    }
    NewCommand command = LoadCommand(workspace, maps, globalStrategy);
    if (const auto fileData = Query<IFileData>(command.Get())) fileData->Set(file);
    return command.Process();
}
