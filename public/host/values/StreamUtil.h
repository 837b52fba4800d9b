#pragma once

#include <memory>
#include <string_view>

#include "host/values/IVoStream.h"

namespace StreamUtil {

/// Reads bytes that outlive the stream.
std::shared_ptr<IVoStream> CreatePointerStreamRead(std::string_view bytes);

}  // namespace StreamUtil
