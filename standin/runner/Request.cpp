/*
 * Turns the fields of one parsed line into the types the ops work with. The constructor settles
 * the engine's terms, and the readers then look fields up by name, check their form and convert
 * them. Every failure is a `RequestError` that names the field and, where the form is wrong, says
 * what it must be. Objects and other script values are resolved through the shared `JsonValues`.
 */
#include "runner/Request.h"

#include <algorithm>
#include <charconv>

#include "runner/RequestError.h"

namespace {

// Returns the error instead of throwing it, so that the `throw` stands in the caller and the
// compiler sees that the path ends there.
RequestError Misshapen(const char* field, const std::string& form) {
    return RequestError("\"" + std::string(field) + "\" must be " + form);
}

}  // namespace

ScriptVersion ParseVersion(std::string_view text) {
    // The digits must be used up to the last one, which refuses "4.0.1": its minor part "0.1"
    // stops at the second dot. An empty part, as in "4.", is an error of `from_chars`, and a minus
    // sign fails the last test.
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

// Both references are kept, so the line and the values must outlive the request. The check for an
// object comes first because the lookups after it are by field name. Without `version` or `fvx`
// the engine keeps its own defaults.
Request::Request(const LineValue& line, JsonValues& values) : line_(line), values_(values) {
    if (line.type != LineValue::Type::kObject)
        throw RequestError(R"(a request is a JSON object, such as {"op":"new"})");
    if (Has("version")) engine_.context.version = ParseVersion(Text("version"));
    if (!Has("fvx")) return;
    if (Field("fvx").type != LineValue::Type::kBoolean) throw Misshapen("fvx", "true or false");
    engine_.context.isFVX = Field("fvx").boolean;
}

void Request::ExpectOnly(std::span<const std::string_view> fields) const {
    static constexpr std::string_view kCommon[] = {"op", "as", "version", "fvx"};
    const auto isKnown = [&](std::string_view name) {
        const auto isName = [&](std::string_view known) { return IsFieldName(name, known); };
        return std::ranges::any_of(kCommon, isName) || std::ranges::any_of(fields, isName);
    };
    for (const LineValue& field : line_) {
        const std::string_view name = field.key;
        // An empty name is refused before the lookup, since the unused places in an operation's
        // list of fields are empty strings too.
        if (!name.empty() && isKnown(name)) continue;
        throw RequestError("\"" + std::string(Text("op")) + "\" has no field \"" + std::string(name) +
                           "\"; pagehost --help lists them");
    }
}

bool Request::Has(const char* field) const { return line_.Find(field) != nullptr; }

const LineValue& Request::Field(const char* field) const {
    const LineValue* found = line_.Find(field);
    if (!found) throw RequestError("the field \"" + std::string(field) + "\" is missing");
    return *found;
}

// The result is a view and not a copy, good only as long as the line behind it; an op that needs a
// string makes its own.
std::string_view Request::Text(const char* field) const {
    const LineValue& text = Field(field);
    if (text.type != LineValue::Type::kText) throw Misshapen(field, "a string");
    return text.text;
}

// Both bounds are included. A wrong type, a wrong count and a number out of range share one
// message, such as "rgb" must be 3 numbers from 0 to 255.
std::vector<VoReal> Request::Numbers(const char* field, std::size_t count, int32_t least, int32_t most) const {
    const LineValue& list = Field(field);
    const auto fits = [&](const LineValue& number) {
        return number.IsNumber() && number.Number() >= least && number.Number() <= most;
    };
    if (list.type == LineValue::Type::kList && list.size == count && std::ranges::all_of(list, fits)) {
        std::vector<VoReal> numbers;
        numbers.reserve(count);
        for (const LineValue& number : list) numbers.push_back(number.Number());
        return numbers;
    }
    throw Misshapen(field,
                    std::to_string(count) + " numbers from " + std::to_string(least) + " to " + std::to_string(most));
}

std::vector<ScriptParameter> Request::Parameters(const char* field) const {
    const LineValue& object = Field(field);
    if (object.type != LineValue::Type::kObject) throw Misshapen(field, "{id: value}");
    std::vector<ScriptParameter> parameters;
    parameters.reserve(object.size);
    // Keys are read as property IDs whichever field this is, so the parameters of a method in
    // `with` are looked up the same way as the properties in `values`.
    for (const LineValue& value : object)
        parameters.push_back({ParseID(IDKind::kProperty, value.key), values_.Read(value)});
    return parameters;
}

InterfacePtr<IScript> Request::Target() const {
    const ScriptData target = Value("on");
    // The type is checked before the object is taken out, so a list is refused here; ops that
    // accept several objects use `Targets`.
    if (target.GetType() != ScriptData::s_object) throw Misshapen("on", R"(one object, such as "$page")");
    return target.QueryObject();
}

ScriptList Request::Targets() const {
    auto targets = Value("on").GetObjectList();
    if (!targets) throw Misshapen("on", R"(an object, such as "$page", or a list of objects)");
    return *std::move(targets);
}
