#include "host/commands/Command.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IScriptTargetUtils.h"
#include "host/session/IWorkgroupFacade.h"
#include "host/styles/IImportRootElement.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"
#include "host/styles/IStyleFileImportUtils.h"
#include "host/values/StreamUtil.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

constexpr int32_t kReadMode = 1;
constexpr uint32_t kAnyType = 0x3F3F3F3F;  // '????', also as creator
/// Every kind of style that the file holds, each with its flags 0.
constexpr int32_t kAllStyleKinds = 0;
constexpr int32_t kNoImportFlags = 0;

/// Reads a style file into the document of the item list's database, or into the session.
class ImportObjectStylesCmd final : public Command {
public:
    explicit ImportObjectStylesCmd(IVoUnknown* boss) : Command(boss) { SetTarget(PredefinedTarget::kSession); }

private:
    void Do() override {
        const FvFile& file = Data<IFileData>().Get();
        if (const Utils<IWorkgroupFacade> workgroup; workgroup && workgroup->EnsureLatestVersion(file) != kSuccess) {
            ASSERT_FUNC("IWorkgroupFacade::EnsureLatestVersion failed!");
        }
        if (ErrorUtils::HasFailed()) return;
        const auto stream = StreamUtil::CreateFileStreamRead(file, kReadMode, kAnyType, kAnyType);
        // A file that cannot be read imports nothing, and that is no success.
        if (!stream) return Fail(kFileOpenError);
        const auto root = QueryImportRoot();
        if (!Verify(root, "iRootElement != nil")) return Fail();
        const Utils<IStyleFileImportUtils> importer;
        if (!importer) return Fail(kCommandNotCreatedError);
        Fail(importer->ImportFromStream(*stream, root, kAllStyleKinds, kRenameAll, kNoImportFlags));
    }

    VoString CreateName() const override { return "ImportObjectStylesCmd"; }

    InterfacePtr<IImportRootElement> QueryImportRoot() const {
        IDataBase* database = Items().GetDataBase();
        if (const auto document = QueryDocument(database)) return Query<IImportRootElement>(document);
        const Utils<IScriptTargetUtils> targets;
        return targets ? Query<IImportRootElement>(targets->QueryRootObject(database)) : nullptr;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ImportObjectStylesCmd, kImportObjectStylesCmdImpl);
