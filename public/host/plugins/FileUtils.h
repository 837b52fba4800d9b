#pragma once

#include <optional>
#include <string_view>

#include "host/plugins/FvFile.h"

namespace FileUtils {

/// The folder in which the application is installed; none when the host cannot tell.
std::optional<FvFile> GetAppInstallationFolder();

/// The file or folder `component` inside `folder`.
FvFile AppendPath(const FvFile& folder, std::string_view component);

/// A new, empty file in the system's temporary folder, made by this call alone under a name that nobody can guess,
/// ending in `extension` (such as ".png"). None when it cannot be made.
std::optional<FvFile> CreateUniqueTemporaryFile(std::string_view extension);

/// Whether the file is gone, or was never there.
bool RemoveFile(const FvFile& file);

}  // namespace FileUtils
