/*
 * Finds open documents by their file, and gives the database behind a path, opening the file when
 * no open document matches. Both lookups scan the session's documentFiles, which saving and
 * opening fill and closing erases, so a new document that was never saved is not found.
 */
#include "database/FileError.h"
#include "document/Documents.h"
#include "host/document/IDocumentList.h"
#include "host/document/IDocumentPathUtils.h"
#include "objectmodel/HostImplementation.h"
#include "session/SessionFacilities.h"

namespace {

template <class Matches>
InterfacePtr<IDocument> FindDocument(Matches matches) {
    for (const auto& [database, file] : SessionFacilities::Current().documentFiles) {
        if (matches(file)) return QueryDocument(const_cast<IDataBase*>(database));
    }
    return nullptr;
}

class DocumentList final : public CVoUnknown<IDocumentList> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IDocument> FindDocByFile(const FvFile& file) const override {
        return FindDocument([&](const std::filesystem::path& path) { return path == file.GetTString(); });
    }

    InterfacePtr<IDocument> FindDocByFileSystemEntry(const FvFile& file) const override {
        return FindDocument([&](const std::filesystem::path& path) {
            std::error_code error;
            // With an error code, a file that does not exist counts as no match instead of
            // throwing, and the scan goes on.
            return std::filesystem::equivalent(path, file.GetTString(), error);
        });
    }
};

class DocumentPathUtils final : public CVoUnknown<IDocumentPathUtils> {
public:
    using CVoUnknown::CVoUnknown;

    IDataBase* QueryDataBaseOfPath(const std::string& path) const override {
        const auto documents = QuerySession<IDocumentList>();
        const FvFile file(path);
        auto document = documents ? documents->FindDocByFile(file) : nullptr;
        // Paths are compared as written first; only then is the file system asked, which also
        // recognises another spelling of or a link to the same file.
        if (!document && documents) document = documents->FindDocByFileSystemEntry(file);
        if (document) return GetDataBase(document);
        try {
            return Documents::Open(path).database;
        } catch (const FileError&) {
            return nullptr;
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DocumentList);
DEFINE_HOST_IMPLEMENTATION(DocumentPathUtils);
