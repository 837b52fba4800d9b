#include "runner/JsonValues.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "runner/RequestError.h"
#include "runner/ScriptNames.h"

namespace {

bool FitsInteger(double number) {
    return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

ScriptData ReadNumber(const Json& json) {
    const double number = json.get<double>();
    if (json.is_number_integer() && FitsInteger(number)) return ScriptData::Integer(static_cast<int32_t>(number));
    return ScriptData::Real(number);
}

/// A whole number has no fraction, and one that is not finite becomes null.
Json WriteNumber(double number) {
    return FitsInteger(number) && number == std::trunc(number) ? Json(static_cast<int32_t>(number)) : Json(number);
}

Json WriteString(const std::string& text) {
    const bool isMistakable = text.starts_with('#') || text.starts_with('$') || text.starts_with('@');
    return isMistakable ? Json{{"text", text}} : Json(text);
}

std::string Base64(const ScriptStream& bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[at + i] : 0);
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

}  // namespace

ScriptData JsonValues::Read(const Json& json) const {
    if (json.is_null()) return ScriptData::Object(nullptr);
    if (json.is_boolean()) return ScriptData::Boolean(json.get<bool>());
    if (json.is_number()) return ReadNumber(json);
    if (json.is_string()) return ReadString(json.get_ref<const std::string&>());
    if (json.is_array()) {
        ScriptListData elements;
        elements.reserve(json.size());
        for (const Json& element : json) elements.push_back(Read(element));
        return ScriptData::List(std::move(elements));
    }
    const auto text = json.find("text");
    if (json.size() != 1 || text == json.end() || !text->is_string()) {
        throw RequestError(R"(the only value in braces is {"text":"..."})");
    }
    return ScriptData::String(VoString::FromUTF8(text->get_ref<const std::string&>()));
}

ScriptData JsonValues::ReadString(const std::string& text) const {
    if (text.starts_with('#')) return ScriptData::Enumeration(ParseID(IDKind::kEnumeration, text.substr(1)));
    if (text.starts_with('$')) return Named(text.substr(1));
    if (!text.starts_with('@')) return ScriptData::String(VoString::FromUTF8(text));

    std::size_t number = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, number).ptr != end || number == 0 || number > numbered_.size()) {
        throw RequestError("no answer has named the object " + text);
    }
    return ScriptData::Object(numbered_[number - 1]);
}

const ScriptData& JsonValues::Named(const std::string& name) const {
    const auto found = names_.find(name);
    if (found != names_.end()) return found->second;
    throw RequestError("nothing is bound to $" + name + (names_.contains("doc") ? "" : R"(; begin with {"op":"new"})"));
}

Json JsonValues::Write(const ScriptData& value) {
    Json list = Json::array();
    switch (value.GetType()) {
        case ScriptData::s_string: return WriteString(value.GetString()->ToUTF8());
        case ScriptData::s_boolean: return *value.GetBoolean();
        case ScriptData::s_integer:
        case ScriptData::s_real:
        case ScriptData::s_unit: return WriteNumber(*value.GetUnit(UnitType::kPoints, {}));
        case ScriptData::s_enumeration: return "#" + CodeOf(*value.GetEnumeration());
        case ScriptData::s_stream: return {{"stream", Base64(*value.GetStream())}};
        case ScriptData::s_object: return WriteObject(value.QueryObject());
        case ScriptData::s_objectList:
            for (const auto objects = value.GetObjectList(); const auto& object : *objects) {
                list.push_back(WriteObject(object));
            }
            return list;
        case ScriptData::s_list:
            for (const ScriptData& element : *value.GetList()) list.push_back(Write(element));
            return list;
        case ScriptData::s_empty: break;
    }
    return nullptr;
}

Json JsonValues::WriteObject(IScript* object) {
    if (!object) return nullptr;
    const auto [entry, isNew] = numbers_.try_emplace(IdentityOf(*object), numbered_.size() + 1);
    if (isNew) numbered_.emplace_back(object);
    return "@" + std::to_string(entry->second);
}

JsonValues::Identity JsonValues::IdentityOf(const IScript& object) {
    if (GetUID(&object)) return {&object.GetBoss(), {}, {}};
    const ScriptObject specifier = object.GetScriptObject({});
    const auto parent = specifier.key.QueryObject();
    return {parent ? &parent->GetBoss() : nullptr, specifier.type, specifier.key.GetString().value_or(VoString())};
}
