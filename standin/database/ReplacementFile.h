#pragma once

#include <filesystem>

/// A new, empty file beside a target, which takes the target's place in one step or else is removed. Whatever happens,
/// the target is either as it was or replaced whole. A failure throws a `FileError`.
class ReplacementFile {
public:
    /// The target need not exist. A symbolic link to a file is followed, and permissions are kept.
    explicit ReplacementFile(const std::filesystem::path& target);
    ReplacementFile(const ReplacementFile&) = delete;
    ~ReplacementFile();

    const std::filesystem::path& Path() const { return path_; }

    /// Returns when the new content is on the disk under the target's name.
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int descriptor_;
};
