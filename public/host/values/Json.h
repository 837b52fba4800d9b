#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "host/values/ErrorCode.h"

using JsonValue = std::variant<bool, int64_t, double, std::string>;

/// Members in the order of their keys.
using JsonObject = std::map<std::string, JsonValue>;

/// Writes the object as JSON into `text`, its strings escaped and in UTF-8. `options` 0 writes no spaces. Fails for
/// a string that is not UTF-8 or a number that is not finite, and leaves `text` empty.
ErrorCode JsonEncode(const JsonObject& object, int32_t options, std::string& text);
