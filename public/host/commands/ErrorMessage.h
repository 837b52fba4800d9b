#pragma once

#include "host/commands/ErrorUtils.h"
#include "host/values/VoString.h"

namespace ErrorUtils {

/// Fails with words of the caller's own, which last until the code is set to another.
void VoSetGlobalErrorCode(ErrorCode code, const VoString& message);

/// Empty when the global error code came without a message.
VoString VoGetGlobalErrorString();

}  // namespace ErrorUtils
