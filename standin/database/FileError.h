#pragma once

#include <stdexcept>
#include <string>

/// Why a document could not be saved or opened. `what` is one line for the user.
class FileError : public std::runtime_error {
public:
    enum class Reason { kMissing, kUnreadable, kForeign, kTruncated, kDamaged, kNewerFormat, kUnwritable };

    FileError(Reason reason, const std::string& message) : std::runtime_error(message), reason_(reason) {}

    Reason GetReason() const { return reason_; }

private:
    Reason reason_;
};
