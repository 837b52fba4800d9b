#pragma once

#include "host/commands/ErrorUtils.h"
#include "host/values/VoString.h"

namespace ErrorUtils {

/// Fails with words of the caller's own, which go with that code until the next outermost step opens.
void VoSetGlobalErrorCode(ErrorCode code, const VoString& message);

/// Empty when the global error code came without a message.
VoString VoGetGlobalErrorString();

}  // namespace ErrorUtils
