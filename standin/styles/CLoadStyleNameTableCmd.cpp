/*
 * Loads styles from another document, which the command's data gives as an open document, as a
 * file or as a path, tried in that order. `Do` finds that source, hands it to `LoadStyles`,
 * records whether the user cancelled, and closes the document afterwards only if the command
 * opened it. `ProgressBarInAction` counts its own calls in the session's progress record and
 * answers whether the load is to be cancelled.
 */
#include "host/styles/CLoadStyleNameTableCmd.h"

#include "database/FileError.h"
#include "document/Documents.h"
#include "host/document/IDocumentList.h"
#include "host/styles/CLoadStyleCmdInfo.h"
#include "host/values/StreamUtil.h"
#include "session/SessionFacilities.h"
#include "styles/StyleFiles.h"

namespace {

/// The document that a load takes its styles from, and whether the load opened it for itself.
struct Source {
    UIDRef document;
    bool openedHere = false;
};

Source FindOrOpen(const std::string& path) {
    if (path.empty()) return {};
    const FvFile file(path);
    if (const auto documents = QuerySession<IDocumentList>()) {
        auto open = documents->FindDocByFile(file);
        // A document that is open already is used as it stands: `openedHere` stays false, so `Do`
        // does not close it.
        if (!open) open = documents->FindDocByFileSystemEntry(file);
        if (open) return {GetUIDRef(open), false};
    }
    try {
        return {StyleFiles::HasHeader(path) ? StyleFiles::Open(path) : Documents::Open(path), true};
    } catch (const FileError&) {
        // An empty source has no document, which `Do` reports as `kFileOpenError`.
        return {};
    }
}

Source SourceOf(const ICommand& command) {
    if (const auto options = Query<ISelectivelyLoadStyleCmdData>(&command); options && options->GetSourceIDDoc()) {
        return {options->GetSourceIDDoc(), false};
    }
    if (const auto file = Query<IFileData>(&command); file && !file->Get().GetTString().empty()) {
        return FindOrOpen(file->Get().GetTString());
    }
    const auto path = Query<IStringData>(&command);
    return FindOrOpen(path ? path->Get().ToUTF8() : std::string());
}

}  // namespace

void CLoadStyleNameTableCmd::Do() {
    progress_ = 0;
    const Source source = SourceOf(*this);
    const auto document = Query<IDocument>(source.document);
    if (!document) return Fail(kFileOpenError);
    const int32_t result = LoadStyles(document.get(), 0, styleType_);
    if (auto* options = Sibling<ISelectivelyLoadStyleCmdData>()) options->SetUserCancelled(result == 1);
    if (source.openedHere) Documents::Close(source.document);
}

bool CLoadStyleNameTableCmd::ProgressBarInAction() const {
    ProgressRecorder& progress = SessionFacilities::Current().progress;
    ++progress.checks;
    // Counting from 0 with `cancelAtCheck` at 3, the first two checks answer false, the third and
    // later ones true; unset, none does.
    return progress.cancelAtCheck && progress.checks >= *progress.cancelAtCheck;
}

int32_t CLoadStyleNameTableCmd::GetMatchingFlag() const {
    const auto* options = Sibling<ISelectivelyLoadStyleCmdData>();
    // Gives 0 for `kByName` alone; without options the flag is 1.
    return !options || options->GetStyleMatchingStrategy() != StyleMatchingStrategyEnum::kByName;
}
