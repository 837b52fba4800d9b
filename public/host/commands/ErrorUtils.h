#pragma once

#include "host/values/ErrorCode.h"

/// The global error code, through which commands fail. Opening an outermost command or sequence clears it; after that
/// a failure stays until someone clears it.
namespace ErrorUtils {

ErrorCode VoGetGlobalErrorCode();
void VoSetGlobalErrorCode(ErrorCode code);

/// Sets the code unless it is `kSuccess`, which would hide an earlier failure. Returns it.
inline ErrorCode PassOn(ErrorCode code) {
    if (code != kSuccess) VoSetGlobalErrorCode(code);
    return code;
}

inline bool HasFailed() { return VoGetGlobalErrorCode() != kSuccess; }

}  // namespace ErrorUtils

/// Puts the global error code back as it was when the scope ends.
class [[nodiscard]] GlobalErrorStatePreserver {
public:
    GlobalErrorStatePreserver() = default;
    GlobalErrorStatePreserver(const GlobalErrorStatePreserver&) = delete;
    ~GlobalErrorStatePreserver() { ErrorUtils::VoSetGlobalErrorCode(saved_); }

private:
    ErrorCode saved_ = ErrorUtils::VoGetGlobalErrorCode();
};
