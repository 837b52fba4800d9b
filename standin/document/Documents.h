#pragma once

#include <filesystem>

#include "host/database/UIDRef.h"
#include "host/document/IDocumentLayer.h"
#include "host/values/VoReal.h"

/// The pages of a new spread, in points.
struct PageSetup {
    int32_t pages = 1;
    VoReal width = 612;
    VoReal height = 792;
    VoReal margin = 36;
};

/// Makes, extends, saves and opens the documents of the running session. A document is named by its root.
namespace Documents {

/// What a new document takes of the session's object styles and defaults.
enum class SessionStyles { kAll, kBuiltInOnly };

/// An unmodified document with one layer and one spread, whose pages are centred on the pasteboard's origin.
UIDRef New(const PageSetup& setup = {}, SessionStyles styles = SessionStyles::kAll);

/// Each of these is one undo step. A new spread's pasteboard lies below the last one's.
UIDRef AddSpread(const UIDRef& document, const PageSetup& setup = {});
UIDRef AddMasterSpread(const UIDRef& document, const PageSetup& setup = {});

/// A document layer in front of the others, with its spread layers.
UIDRef AddLayer(const UIDRef& document, const LayerSettings& settings);

/// Both fail with a `FileError`. Opening also refuses a document whose structure is at fault.
void Save(const UIDRef& document, const std::filesystem::path& file);
UIDRef Open(const std::filesystem::path& file);

void Close(const UIDRef& document);

}  // namespace Documents
