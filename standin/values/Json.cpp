/*
 * Encodes a flat set of keys and values as JSON text. On failure the text is left empty, and an
 * object without entries gives `{}`.
 */
#include "host/values/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>

ErrorCode JsonEncode(const JsonObject& object, int32_t /*options*/, std::string& text) {
    text.clear();
    nlohmann::json encoded = nlohmann::json::object();
    for (const auto& [key, value] : object) {
        // The library would write NaN and infinities as `null`, so they are refused here.
        if (const double* real = std::get_if<double>(&value); real && !std::isfinite(*real)) return kFailure;
        std::visit([&](const auto& each) { encoded[key] = each; }, value);
    }
    try {
        // `dump` throws on strings that are not valid UTF-8.
        text = encoded.dump();
    } catch (const nlohmann::json::exception&) {
        text.clear();
        return kFailure;
    }
    return kSuccess;
}
