#include "runner/Request.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "runner/RequestError.h"

namespace {

RequestError Misshapen(const char* field, const std::string& form) {
    return RequestError("\"" + std::string(field) + "\" must be " + form);
}

ScriptVersion ParseVersion(std::string_view text) {
    const auto read = [](std::string_view digits, int32_t& number) {
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        return error == std::errc() && end == digits.end() && number >= 0;
    };
    const std::size_t dot = text.find('.');
    ScriptVersion version;
    if (dot != text.npos && read(text.substr(0, dot), version.major) && read(text.substr(dot + 1), version.minor)) {
        return version;
    }
    throw Misshapen("version", "like \"4.0\"");
}

}  // namespace

Request::Request(const Json& json, JsonValues& values) : json_(json), values_(values) {
    if (!json.is_object()) throw RequestError(R"(a request is a JSON object, such as {"op":"new"})");
    if (Has("version")) engine_.context.version = ParseVersion(Text("version"));
    if (!Has("fvx")) return;
    if (!Field("fvx").is_boolean()) throw Misshapen("fvx", "true or false");
    engine_.context.isFVX = Field("fvx").get<bool>();
}

void Request::ExpectOnly(std::span<const std::string_view> fields) const {
    static constexpr std::string_view kCommon[] = {"op", "as", "version", "fvx"};
    for (const auto& field : json_.items()) {
        const std::string_view name = field.key();
        if (!name.empty() && std::ranges::count(kCommon, name) + std::ranges::count(fields, name) > 0) continue;
        throw RequestError("\"" + Text("op") + "\" has no field \"" + field.key() + "\"; pagehost --help lists them");
    }
}

bool Request::Has(const char* field) const { return json_.contains(field); }

const Json& Request::Field(const char* field) const {
    const auto found = json_.find(field);
    if (found == json_.end()) throw RequestError("the field \"" + std::string(field) + "\" is missing");
    return *found;
}

const std::string& Request::Text(const char* field) const {
    const Json& text = Field(field);
    if (!text.is_string()) throw Misshapen(field, "a string");
    return text.get_ref<const std::string&>();
}

std::vector<VoReal> Request::Numbers(const char* field, std::size_t count, int32_t least, int32_t most) const {
    const Json& list = Field(field);
    const auto fits = [&](const Json& number) {
        return number.is_number() && number.get<VoReal>() >= least && number.get<VoReal>() <= most;
    };
    if (list.is_array() && list.size() == count && std::all_of(list.begin(), list.end(), fits)) {
        return list.get<std::vector<VoReal>>();
    }
    throw Misshapen(field,
                    std::to_string(count) + " numbers from " + std::to_string(least) + " to " + std::to_string(most));
}

std::vector<ScriptParameter> Request::Parameters(const char* field) const {
    const Json& object = Field(field);
    if (!object.is_object()) throw Misshapen(field, "{id: value}");
    std::vector<ScriptParameter> parameters;
    for (const auto& [id, value] : object.items())
        parameters.push_back({ParseID(IDKind::kProperty, id), values_.Read(value)});
    return parameters;
}

InterfacePtr<IScript> Request::Target() const {
    const ScriptData target = Value("on");
    if (target.GetType() != ScriptData::s_object) throw Misshapen("on", R"(one object, such as "$page")");
    return target.QueryObject();
}

ScriptList Request::Targets() const {
    auto targets = Value("on").GetObjectList();
    if (!targets) throw Misshapen("on", R"(an object, such as "$page", or a list of objects)");
    return *std::move(targets);
}
