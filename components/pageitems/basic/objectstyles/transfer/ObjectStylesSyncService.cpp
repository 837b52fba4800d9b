/*
 * Copies the object styles of an open source document into a target document through one load
 * command. SyncStyles finds the source among the open documents, has EveryStyleOverwritten list
 * its styles by path, and hands those maps to the command before processing it. The three small
 * getters tell the base class which kind of style and which sync option this service stands for.
 * Errors of the load are cleared at the end, so they do not reach the caller.
 */
#include "host/commands/CmdUtils.h"
#include "host/document/IDocumentList.h"
#include "host/objectmodel/Utils.h"
#include "host/session/ISessionErrorState.h"
#include "host/styles/CLoadStyleNameTableCmd.h"
#include "host/styles/StyleSyncService.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/GridLocale.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"

namespace {

/// Makes a target document hold every object style of the source, with the source's definitions.
class ObjectStylesSyncService final : public StyleSyncService {
public:
    using StyleSyncService::StyleSyncService;

    VoIID GetStyleProtocol() const override { return IID_IOBJECTSTYLEGROUPMANAGER; }
    VoString GetSyncGroupName() const override { return "kGeneralSyncStyles"; }
    VoString GetSyncOptionName() const override { return "kSyncObjectStyleName"; }

    void SyncStyles(const FvFile& source, IDocument* target) override {
        NewCommand load(kLoadObjectStyleCmdBoss);
        if (!load || !target) return;
        load.Set<IFileData>(source).Set<IIntData>(kLoadStylesCommandMode);
        const auto options = Query<ISelectivelyLoadStyleCmdData>(load.Get());
        // The global strategy defers to the per-path strategies that EveryStyleOverwritten fills
        // in, so the two settings have to stay paired.
        if (options) options->SetGlobalClashResolutionStrategy(kFollowEachStyle);

        const auto sourceDocument = QueryOpenDocument(source);
        // Without the source there is nothing to copy.
        if (!Verify(sourceDocument, "iSourceDoc != nil")) return;
        if (Verify(options, "loadStyleInfo")) {
            options->SetLoadStyleCmdInfo(EveryStyleOverwritten(sourceDocument->GetDocWorkSpace()),
                                         IID_IOBJECTSTYLEGROUPMANAGER);
            options->SetStyleMatchingStrategy(GetStyleMatchingStrategy());
        }
        const auto gridFlag = QueryGridLocaleFlag(GetUIDRef(target));
        // The load gets the target's own grid flag: a stored false is passed on as false, while a
        // target without the flag gives true.
        if (const auto mayMarkGrid = Query<IBoolData>(load.Get(), IID_ILOADMAYSETGRIDLOCALEFLAG)) {
            mayMarkGrid->Set(gridFlag ? gridFlag->Get() : true);
        }
        load.Get()->SetItemList(UIDList(target->GetDocWorkSpace()));

        CmdUtils::AbortableSequence sequence;
        sequence.EndOrAbort(load.Process());
        // A failed load leaves the target as it was, and the sync goes on with the next kind of style.
        if (const auto errors = QuerySession<ISessionErrorState>(); errors && errors->IsErrorPending()) {
            errors->ClearError();
        }
        // Reset whether or not an error was pending, since the global error code is kept apart
        // from the session's error state cleared above.
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    }

private:
    static InterfacePtr<IDocument> QueryOpenDocument(const FvFile& file) {
        const auto documents = QuerySession<IDocumentList>();
        if (!documents) return nullptr;
        // The second lookup runs only when the first finds nothing; null means that neither knew
        // the file.
        auto found = documents->FindDocByFile(file);
        return found ? found : documents->FindDocByFileSystemEntry(file);
    }

    /// Every style of the source, to be loaded and to overwrite a target style of the same path.
    static StyleLoadMaps EveryStyleOverwritten(const UIDRef& sourceWorkspace) {
        StyleLoadMaps maps;
        // Without a style manager the maps go back empty, which names no style to load.
        const auto styles = QueryObjectStyles(sourceWorkspace.FindBoss());
        if (!styles) return maps;
        UIDList all(sourceWorkspace.database);
        styles->GetRootHierarchy()->GetDescendents(all, IID_IOBJECTSTYLEINFO);
        for (const UIDRef style : all) {
            const auto node = Query<IStyleGroupHierarchy>(style);
            if (!Verify(node, "styleHier")) continue;
            const VoString path = node->GetFullPath(false);
            // The three maps share the path as key, so a style needs its entry in each of them. A
            // node without a hierarchy was skipped above and appears in none.
            maps.importStatus[path] = 1;
            maps.clashStatus[path] = 1;
            maps.strategies[path] = StyleClashResolutionStrategy::kOverwriteExisting;
        }
        return maps;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesSyncService, kObjectStylesSyncServiceImpl);
