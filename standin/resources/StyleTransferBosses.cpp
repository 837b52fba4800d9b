/*
 * Binds interface IDs to implementations in one table for the transfer of styles. AddTo rows hang
 * interfaces on bosses that the table does not itself declare, such as the session and the
 * workspaces, while CommandBoss and ServiceBoss rows name a command or a service with what it
 * carries. A command's input sits in the data interfaces listed beside its implementation, so a
 * caller fills those before the command runs.
 */
#include "host/document/DocumentIDs.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/session/SessionIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

// Load, export and import of object styles share this row, so a change of the implementation here
// reaches the three commands together.
constexpr InterfaceRow kFileData{IID_IFILEDATA, "FileData"_impl};
// Goes to the export command beside the file; the import command has no such row, so no list of
// names can be handed to it this way.
constexpr InterfaceRow kNames{IID_ISTRINGLISTDATA, "StringListData"_impl};

}  // namespace

// What moves styles between documents and files: the host's documents by file, style files, the managed-file layer,
// and the load, sync, import and export of object styles.
const BossTable kStyleTransferBosses{
    AddTo(kSessionBoss,
          {
              {IID_IDOCUMENTLIST, "DocumentList"_impl},
              {IID_ISESSIONERRORSTATE, "SessionErrorState"_impl},
          }),
    AddTo(kUtilsBoss,
          {
              {IID_IDOCUMENTPATHUTILS, "DocumentPathUtils"_impl},
              {IID_ISCRIPTTARGETUTILS, "ScriptTargetUtils"_impl},
              {IID_IWORKGROUPFACADE, "WorkgroupFacade"_impl},
              {IID_ISTYLEFILEIMPORTUTILS, "StyleFileImportUtils"_impl},
              {IID_ISTYLEFILEEXPORTUTILS, "StyleFileExportUtils"_impl},
          }),
    AddTo(kWorkspaceBoss, {{IID_ISTYLELOADMODE, "StyleLoadMode"_impl}}),
    AddTo(kDocumentBoss, {{IID_IIMPORTROOTELEMENT, "ImportRootElement"_impl}}),
    AddTo(kSessionWorkspaceBoss, {{IID_IIMPORTROOTELEMENT, "ImportRootElement"_impl}}),
    CommandBoss(kStyleLoadModeCmdBoss, "StyleLoadModeCmd"_impl,
                {kBoolData, {IID_IINTERFACEIDDATA, "InterfaceIDData"_impl}}),

    CommandBoss(kLoadObjectStyleCmdBoss, kLoadObjectStyleCmdImpl,
                {kStringData,
                 kIntData,
                 kFileData,
                 {IID_ISELECTIVELYLOADSTYLECMDDATA, kLoadObjectStyleCmdInfoImpl},
                 {IID_ILOADCANCELLEDDATA, "IntData"_impl},
                 {IID_ILOADMAYSETGRIDLOCALEFLAG, "TrueBoolData"_impl}}),
    CommandBoss(kExportObjectStylesCmdBoss, kExportObjectStylesCmdImpl, {kFileData, kNames}),
    CommandBoss(kImportObjectStylesCmdBoss, kImportObjectStylesCmdImpl, {kFileData}),
    ServiceBoss("ObjectStylesSyncService"_class, {kStyleSyncService},
                {{IID_ISTYLESYNCSERVICE, kObjectStylesSyncServiceImpl}}),
};
