/*
 * Writes a scratch document to a stream as a style file, and opens such a file as a document whose
 * styles load commands then copy into a workspace. Open checks the header, the image and the trees
 * of styles before the session takes over the database, so a refused file leaves no document
 * behind. It reports trouble by throwing FileError, which the import turns into an error code.
 * Whoever opens a file or makes a scratch document has to close it.
 */
#include "styles/StyleFiles.h"

#include <array>
#include <fstream>

#include "attributes/PaintSetUp.h"
#include "database/DataBaseFile.h"
#include "database/MemoryStream.h"
#include "document/Consistency.h"
#include "document/Document.h"
#include "document/Documents.h"
#include "host/commands/Command.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IImportRootElement.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"
#include "host/styles/IStyleFileExportUtils.h"
#include "host/styles/IStyleFileImportUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/values/StreamUtil.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/Session.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

using enum FileError::Reason;

// These bytes must stay first in the file, since HasHeader and Open compare all eight before
// anything else.
constexpr std::array<char, 8> kMagic{'P', 'g', 'I', 't', 'S', 't', 'y', 'l'};
/// Of the header; the image inside keeps the formats of the plug-ins.
constexpr int32_t kStyleFileVersion = 1;

/// The kinds of style that a style file can hold, with the command that loads each.
struct LoadableKind {
    // Names the kind to the load command, as the only type it is to load.
    VoIID directory;
    ClassID loadCommand;
};
// The import runs one command for each row, in this order.
constexpr LoadableKind kLoadableKinds[] = {{IID_IOBJECTSTYLEGROUPMANAGER, kLoadObjectStyleCmdBoss}};

// The session owns the database from here on; the reference returned does not keep it alive.
UIDRef Adopted(std::unique_ptr<DataBase> database) {
    return GetRootRef(&Session::Current().Adopt(std::move(database)));
}

class StyleFileExportUtils final : public CVoUnknown<IStyleFileExportUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UIDRef NewScratchDocument() const override { return StyleFiles::NewScratchDocument(); }

    ErrorCode WriteStyleFile(const UIDRef& scratch, IVoStream& stream) const override {
        // Refuses a reference without a document before a byte is written.
        if (!QueryDocument(scratch.database)) return kFailure;
        StyleFiles::Write(scratch, stream);
        // Write returns nothing, so a failure at any point shows only in the state of the stream.
        return stream.HasFailed() ? kFileOpenError : kSuccess;
    }

    void CloseScratchDocument(const UIDRef& scratch) const override {
        if (scratch.database) Documents::Close(scratch);
    }
};

class StyleFileImportUtils final : public CVoUnknown<IStyleFileImportUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // All loads run in one sequence, against a single opened source.
    ErrorCode ImportFromStream(IVoStream& stream, IVoUnknown* root, int32_t, int32_t clashStrategy,
                               int32_t) const override {
        const auto into = Query<IImportRootElement>(root);
        if (!into) return kFailure;
        UIDRef source;
        try {
            source = StyleFiles::Open(stream);
        } catch (const FileError&) {
            // Nothing needs closing here, because Open throws only before the session has adopted
            // the database.
            return kFileOpenError;
        }
        const CmdUtils::SequenceContext sequence;
        ErrorCode result = kSuccess;
        for (const LoadableKind& kind : kLoadableKinds) {
            NewCommand load(kind.loadCommand, UIDList(into->GetImportWorkspace()));
            load.With<ISelectivelyLoadStyleCmdData>([&](ISelectivelyLoadStyleCmdData& options) {
                options.SetSourceIDDoc(source);
                options.SetLoadStyleTypes({kind.directory});
                options.SetGlobalClashResolutionStrategy(clashStrategy);
            });
            // After a failure the remaining loads are skipped and the first error is kept, but the
            // source below is still closed.
            if (result == kSuccess) result = load.Process();
        }
        Documents::Close(source);
        return result;
    }
};

/// Imported styles go into the document's workspace, or into the session's.
class ImportRootElement final : public CVoUnknown<IImportRootElement> {
public:
    using CVoUnknown::CVoUnknown;

    UIDRef GetImportWorkspace() const override {
        const auto document = Sibling<IDocument>();
        return document ? document->GetDocWorkSpace() : GetUIDRef(this);
    }
};

}  // namespace

bool StyleFiles::HasHeader(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, kMagic.size()> header{};
    // A file that is missing or shorter than eight bytes fails the read and gives false. True says
    // nothing of the version or the image, which Open may still refuse.
    return file.read(header.data(), header.size()) && header == kMagic;
}

UIDRef StyleFiles::NewScratchDocument() {
    DataBase& database = Session::Current().Adopt(std::make_unique<DataBase>(DataBase::Undo::kNone));
    // Has to come before the first new object, and lasts until the function returns, so that it
    // covers all the setup.
    const DBChangesMonitorDisabler outsideUndo(&database);
    const UID document = database.NewUID(kDocumentBoss);
    database.SetRootUID(document);
    Query<Document>(&database, document)->SetDocWorkSpace(database.NewUID(kDocumentWorkspaceBoss));
    AddBasicPaints(&database);
    if (const auto styles = Query<IStyleGroupManager>(QueryWorkspace(&database), IID_IOBJECTSTYLEGROUPMANAGER))
        styles->GetRootStyleUID();
    return {&database, document};
}

void StyleFiles::Write(const UIDRef& document, IVoStream& stream) {
    // The stream's calls serve reading too and take data they may change, so constants are copied
    // first.
    std::array<char, kMagic.size()> magic = kMagic;
    stream.XferBytes(magic.data(), magic.size());
    int32_t version = kStyleFileVersion;
    stream.XferInt32(version);
    DataBaseImage image = ImageOf(DataBase::Of(*document.database));
    XferImage(stream, image);
}

UIDRef StyleFiles::Open(IVoStream& stream) {
    std::array<char, kMagic.size()> magic{};
    stream.XferBytes(magic.data(), magic.size());
    if (stream.HasFailed() || magic != kMagic) throw FileError(kForeign, "it holds no styles");
    int32_t version = 0;
    stream.XferInt32(version);
    // Only a higher version is refused here: with the current 1, a file of version 2 throws and
    // one of version 1 goes on.
    if (version > kStyleFileVersion) throw FileError(kNewerFormat, "");
    DataBaseImage image;
    XferImage(stream, image);
    // Bytes left over count as damage just as missing ones do, so the image must end exactly where
    // the stream does.
    if (stream.HasFailed() || stream.GetRemainingLength() > 0) throw FileError(kDamaged, "its styles are malformed");
    OpenedDataBase opened = OpenImage(std::move(image));
    // Until the last line `opened` owns the database, so a throw from these checks also destroys
    // it.
    if (!QueryDocument(opened.database.get())) throw FileError(kDamaged, "it holds no document");
    // The loads walk the trees of styles, which only a sound file bears.
    if (const auto faults = FindStyleTreeFaults(*opened.database); !faults.empty())
        throw FileError(kDamaged, "its styles are damaged: " + faults.front());
    return Adopted(std::move(opened.database));
}

UIDRef StyleFiles::Open(const std::filesystem::path& path) {
    const auto stream = StreamUtil::CreateFileStreamRead(FvFile(path.string()), 1, 0, 0);
    if (!stream) throw FileError(kUnreadable, path.string());
    return Open(*stream);
}

DEFINE_HOST_IMPLEMENTATION(StyleFileExportUtils);
DEFINE_HOST_IMPLEMENTATION(StyleFileImportUtils);
DEFINE_HOST_IMPLEMENTATION(ImportRootElement);
