#pragma once

#include <string>
#include <utility>

/// The name of a file, which need not exist.
class FvFile {
public:
    FvFile() = default;
    explicit FvFile(std::string path) : path_(std::move(path)) {}

    /// The path, in the encoding of the file system.
    const std::string& GetTString() const { return path_; }
    void SetTString(std::string path) { path_ = std::move(path); }

    bool operator==(const FvFile&) const = default;

private:
    std::string path_;
};
