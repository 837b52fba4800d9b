#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/scripting/ScriptData.h"

using Json = nlohmann::ordered_json;

struct LineValue;

/// Translates between JSON and script values, and remembers what `$name` and `@12` stand for.
class JsonValues {
public:
    /// Both fail with a `RequestError`.
    ScriptData Read(const LineValue& value) const;
    const ScriptData& Named(std::string_view name) const;

    /// Appends the value as JSON text, as `Json::dump` writes it.
    void Write(const ScriptData& value, std::string& text);

    /// Appends a string as `Json::dump` writes it, with bytes that are no UTF-8 replaced.
    static void WriteText(const std::string& string, std::string& text);

    void Bind(const std::string& name, ScriptData value) { names_[name] = std::move(value); }
    bool Unbind(const std::string& name) { return names_.erase(name) > 0; }

private:
    /// Where to look for a proxy: its class, with its name or else its parent. Proxies of one place may still differ,
    /// as two export tag maps of a style do, which the host's `IsEqual` tells apart.
    using Place = std::tuple<const VoControllingUnknown*, ScriptID, VoString>;

    /// The number that the object has, or gets now.
    std::size_t NumberOf(IScript& object);
    ScriptData ReadString(std::string_view text) const;
    /// `name`, or `name[2]` for an element of the list bound to it; from the end when negative.
    ScriptData NamedOrElement(std::string_view text) const;
    void WriteObject(IScript* object, std::string& text);

    std::map<std::string, ScriptData, std::less<>> names_;
    std::unordered_map<const VoControllingUnknown*, std::size_t> storedNumbers_;  ///< By boss.
    std::map<Place, std::vector<std::size_t>> proxyNumbers_;
    ScriptList numbered_;  ///< `@1` comes first.
};
