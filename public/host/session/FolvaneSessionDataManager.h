#pragma once

#include <cstdint>
#include <variant>

#include "host/values/VoString.h"

enum class FolvaneSessionDataStoreKeyType : int32_t {
    kHideTrailingFramesKey = 61,  ///< The last frame that is shown, and not the last of all, has the overset marker.
    kMathMLOutputKey = 109,
    kMathMLErrorKey = 110,
    kSuspendFlexLayoutKey = 131,
    kFlexLayoutApplyingKey = 132,
    kFlexFacadeCommandKey = 137,
};

/// Values that modules leave for each other. They last as long as the session, and are neither saved nor undone.
namespace FolvaneSessionDataManager {

using Key = FolvaneSessionDataStoreKeyType;
using Value = std::variant<bool, int16_t, VoString>;

/// Replaces what the key held.
void Insert(Key key, Value value);
void Remove(Key key);

/// Nil when the key holds nothing. Good until the key is changed.
const Value* Find(Key key);

}  // namespace FolvaneSessionDataManager

/// A short or a boolean; `fallback` when the key holds neither.
inline int16_t GetSessionDataShort(FolvaneSessionDataStoreKeyType key, int16_t fallback = 0) {
    const auto* value = FolvaneSessionDataManager::Find(key);
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    const auto* number = std::get_if<int16_t>(value);
    return number ? *number : fallback;
}

/// Empty when the key holds no string.
inline VoString GetSessionDataString(FolvaneSessionDataStoreKeyType key) {
    const auto* text = std::get_if<VoString>(FolvaneSessionDataManager::Find(key));
    return text ? *text : VoString();
}
