/*
 * Bridges the host's file type to the standard file system library and to POSIX calls. File system
 * errors come back as nil or false, not as exceptions.
 */
#include "host/plugins/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "session/SessionFacilities.h"

std::optional<FvFile> FileUtils::GetAppInstallationFolder() {
    const auto& folder = SessionFacilities::Current().installationFolder;
    return folder ? std::optional(FvFile(*folder)) : std::nullopt;
}

FvFile FileUtils::AppendPath(const FvFile& folder, std::string_view component) {
    // An absolute component replaces the folder, as the path operator does: "/a" and "/b" give
    // "/b".
    return FvFile((std::filesystem::path(folder.GetTString()) / component).string());
}

std::optional<FvFile> FileUtils::CreateUniqueTemporaryFile(std::string_view extension) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    // mkstemps opens the file exclusively, under random letters that it picks itself.
    std::string pattern = (folder / "tmpXXXXXX").string();
    pattern += extension;
    // Needs the suffix length to find the six X's: 4 for ".png". The letters are written into
    // `pattern`, which thereby becomes the path to return.
    const int file = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (file < 0) return std::nullopt;
    // The empty file stays on disk and keeps its name taken; removing it is up to the caller.
    close(file);
    return FvFile(std::move(pattern));
}

bool FileUtils::RemoveFile(const FvFile& file) {
    std::error_code error;
    std::filesystem::remove(file.GetTString(), error);
    // A file that does not exist is no error, so this is true for it as well.
    return !error;
}
