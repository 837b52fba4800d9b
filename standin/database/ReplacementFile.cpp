/*
 * Writes new content under a temporary name in the target's own folder, then renames it over the
 * target. The constructor resolves the path, checks what is there and creates the temporary file;
 * the caller fills it through its path, and Commit syncs and renames it. Without a Commit that got
 * as far as the rename, the destructor removes it.
 */
#include "database/ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "database/FileError.h"

namespace {

constexpr mode_t kNewFileMode = 0666;

[[noreturn]] void Fail(const std::string& why) { throw FileError(FileError::Reason::kUnwritable, why); }

int Checked(int result) {
    if (result < 0) Fail(std::strerror(errno));
    return result;
}

// Links are followed here because a rename onto a symbolic link would replace the link and leave
// the file it names as it was.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code error;
    auto resolved = std::filesystem::absolute(path, error);
    if (!error) resolved = std::filesystem::weakly_canonical(resolved, error);
    if (error) Fail(error.message());
    return resolved;
}

/// Makes a rename durable where the file system can. The rename has happened, so a failure here undoes nothing.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::filesystem::path& target)
    : target_(Resolved(target)), path_(target_.parent_path() / (".saving-" + std::to_string(std::random_device()()))) {
    struct stat earlier {};
    const bool replaces = stat(target_.c_str(), &earlier) == 0;
    if (replaces && !S_ISREG(earlier.st_mode)) Fail("it is not a regular file");
    // A rename needs write permission on the folder only, so without this check a read-only target
    // would be replaced.
    if (replaces) Checked(access(target_.c_str(), W_OK));

    // Drops the file type bits: 0100644 becomes 0644.
    const mode_t mode = replaces ? earlier.st_mode & ACCESSPERMS : kNewFileMode;
    descriptor_ = Checked(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (replaces) fchmod(descriptor_, mode);  // The umask is for new files only.
}

ReplacementFile::~ReplacementFile() {
    close(descriptor_);
    if (!path_.empty()) unlink(path_.c_str());
}

void ReplacementFile::Commit() {
    // The content must reach the disk before the name does, or a crash between them could leave
    // the target's name on incomplete data.
    Checked(fsync(descriptor_));
    Checked(rename(path_.c_str(), target_.c_str()));
    // The temporary name is gone, and an empty path tells the destructor to unlink nothing.
    path_.clear();
    SyncFolder(target_.parent_path());
}
