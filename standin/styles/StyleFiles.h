#pragma once

#include <filesystem>

#include "host/database/UIDRef.h"

class IVoStream;

/// A file of exported styles: a header of its own, then the image of a hidden document that holds the styles and what
/// they use. Everything here reports a bad file by a `FileError`.
namespace StyleFiles {

/// Whether the file begins with the header of a style file.
bool HasHeader(const std::filesystem::path& path);

/// The root of a new hidden document, made outside undo and told to nobody, with what every workspace needs.
UIDRef NewScratchDocument();

void Write(const UIDRef& document, IVoStream& stream);

/// A hidden document with what the stream holds, which the caller closes.
UIDRef Open(IVoStream& stream);
UIDRef Open(const std::filesystem::path& path);

}  // namespace StyleFiles
