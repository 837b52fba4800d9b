#include <unordered_set>

#include "host/commands/Command.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/session/IWorkgroupFacade.h"
#include "host/styles/IStyleFileExportUtils.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/ScopedValue.h"
#include "host/values/StreamUtil.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

/// How the file is opened and typed, for the hosts that keep types.
constexpr int32_t kWriteMode = 10;
constexpr uint32_t kTextFileType = 0x54455854;  // 'TEXT'
constexpr uint32_t kAnyCreator = 0x3F3F3F3F;    // '????'
/// What the workgroup layer is told of the file it is handed.
constexpr int32_t kCheckInOptions = 0;
constexpr int32_t kCheckInAfterExport = 2;

/// The styles to export, each after the styles it is based on, each once.
class ExportOrder {
public:
    ExportOrder(IDataBase* database, UID root) : database_(database), root_(root) {}

    void Add(UID style) {
        if (!style || style == root_ || listed_.contains(style)) return;
        // A based-on chain that comes back to a style on the way stops there.
        if (!onTheWay_.insert(style).second) return;
        if (const auto record = Query<IObjectStyleInfo>(database_, style)) Add(record->GetBasedOn());
        onTheWay_.erase(style);
        if (listed_.insert(style).second) order_.push_back(style);
    }

    const std::vector<UID>& Styles() const { return order_; }

private:
    IDataBase* database_;
    UID root_;
    std::vector<UID> order_;
    std::unordered_set<UID> listed_;
    std::unordered_set<UID> onTheWay_;
};

/// Writes a style file of the workspace's object styles: those named, or all, with the styles they are based on, in
/// their groups, and the swatches and stroke styles they use.
class ExportObjectStylesCmd final : public Command {
public:
    explicit ExportObjectStylesCmd(IVoUnknown* boss) : Command(boss) { SetTarget(PredefinedTarget::kSession); }

private:
    // The workspace's own data is only read, and the styles are gathered where no step records them: the export
    // leaves nothing to undo.
    void Do() override {
        const FvFile& file = Data<IFileData>().Get();
        const auto stream = StreamUtil::CreateFileStreamWrite(file, kWriteMode, kTextFileType, kAnyCreator);
        // An export that cannot write its file has failed, and leaves an earlier file as it was.
        if (!stream) return Fail(kFileOpenError);
        // Closing puts what was written in place of the file, so a stream whose styles could not be written is only
        // let go: closed, it would empty the earlier file, or leave an empty one where there was none.
        const ErrorCode written = WriteStyles(*stream);
        if (written != kSuccess) return Fail(written);
        stream->Close();
        if (stream->HasFailed()) return Fail(kFileOpenError);
        if (const Utils<IWorkgroupFacade> workgroup;
            workgroup && workgroup->CheckIn(file, kCheckInOptions, kCheckInAfterExport) != kSuccess) {
            ASSERT_FUNC("IWorkgroupFacade::CheckIn failed!");
        }
    }

    VoString CreateName() const override { return "ExportObjectStylesCmd"; }

    ErrorCode WriteStyles(IVoStream& stream) const {
        const Utils<IStyleFileExportUtils> files;
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(Items().GetDataBase());
        const auto styles = QueryObjectStyles(workspace);
        if (!files || !Verify(styles, "sgm")) return kFailure;
        const UIDRef scratch = files->NewScratchDocument();
        const ScopeExit closeScratch([&] { files->CloseScratchDocument(scratch); });
        CopyIntoScratch(ChosenStyles(*styles), scratch);
        return ErrorUtils::HasFailed() ? ErrorUtils::VoGetGlobalErrorCode() : files->WriteStyleFile(scratch, stream);
    }

    std::vector<UID> ChosenStyles(IStyleGroupManager& styles) const {
        IDataBase* database = Items().GetDataBase();
        ExportOrder order(database, styles.GetRootStyleUID());
        const auto* names = Sibling<IStringListData>();
        if (!names || names->Get().empty()) {
            UIDList all(database);
            styles.GetRootHierarchy()->GetDescendents(all, IID_IOBJECTSTYLEINFO);
            for (const UID style : all.UIDs()) order.Add(style);
        } else {
            for (const VoString& name : names->Get()) {
                const UID style = styles.FindByName(name);
                if (Query<IObjectStyleInfo>(database, style)) order.Add(style);
            }
        }
        return order.Styles();
    }

    /// Copies each style into the hidden document, where each finds the copies of the styles it is based on.
    void CopyIntoScratch(const std::vector<UID>& chosen, const UIDRef& scratch) const {
        IDataBase* database = Items().GetDataBase();
        const StyleTransferScope transfer(database, scratch.database);
        const auto mapping = QuerySession<IStyleMappingSession>();
        const UIDRef scratchWorkspace = QueryDocument(scratch.database)->GetDocWorkSpace();
        for (const UID style : chosen) {
            const auto node = Query<IStyleGroupHierarchy>(database, style);
            const auto record = Query<IObjectStyleInfo>(database, style);
            if (!node || !record) continue;
            const UIDList made =
                NewCommand(kCopyOneObjectStyleCmdBoss, UIDList(scratch.database))
                    .Set<IUIDData>(UIDRef(database, style))
                    .Set<IIntData>(static_cast<int32_t>(IID_IOBJECTSTYLEGROUPMANAGER.Get()))
                    .With<IStylePositionData>([&](IStylePositionData& where) {
                        where.SetPath(node->GetLocation(false), scratchWorkspace, IID_IOBJECTSTYLEGROUPMANAGER);
                    })
                    .Set<IStringData>(record->GetName())
                    .ProcessForItems();
            if (made.IsEmpty()) continue;
            if (mapping) mapping->RecordMapping(database, scratch.database, style, made.First().uid);
            if (const auto copy = Query<IObjectStyleInfo>(made.First())) {
                int16_t modifiers = 0;
                const VirtualKey key = record->GetKeyboardShortcut(modifiers);
                copy->SetKeyboardShortcut(key, modifiers);
                copy->SetTimeStamp(record->GetTimeStamp());
            }
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ExportObjectStylesCmd, kExportObjectStylesCmdImpl);
