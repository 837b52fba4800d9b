/*
 * Turns the values of a request line into script values, and script values back into JSON text. On
 * the way in, the first letter of a string decides what it means: # an enumeration, $ a bound name
 * or an element of its list, @ an object by number. On the way out, a string that would be
 * mistaken for one of these is wrapped in braces. Writing hands out the object numbers and reading
 * only looks them up, so an @ reference resolves only after the same instance has written that
 * object.
 */
#include "runner/JsonValues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "runner/Base64.h"
#include "runner/LineValues.h"
#include "runner/RequestError.h"
#include "runner/ScriptNames.h"

namespace {

// NaN fails both comparisons, so it never counts as fitting and is never cast to an integer.
bool FitsInteger(double number) {
    return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

// The way a number is written decides its type: 3 becomes an integer, 3.0 a real. 3000000000 is
// beyond 32 bits and so becomes a real too.
ScriptData ReadNumber(const LineValue& value) {
    const double number = value.Number();
    if (value.IsInteger() && FitsInteger(number)) return ScriptData::Integer(static_cast<int32_t>(number));
    return ScriptData::Real(number);
}

/// A whole number has no fraction, and one that is not finite becomes null.
void WriteNumber(double number, std::string& text) {
    std::array<char, 64> digits;
    char* end = nullptr;
    // The range is checked before the cast, which would be undefined for a number outside it. So
    // 3.0 is written as 3, and 2.5 goes on to the last branch.
    if (FitsInteger(number) && number == std::trunc(number)) {
        end = std::to_chars(digits.begin(), digits.end(), static_cast<int32_t>(number)).ptr;
    } else if (!std::isfinite(number)) {
        text += "null";
        return;
    } else {
        // The shortest digits that read back as the same number, as the library writes them.
        end = nlohmann::detail::to_chars(digits.begin(), digits.end(), number);
    }
    text.append(digits.begin(), end);
}

// The string #abc is written as {"text":"#abc"}, which Read turns back into the same string rather
// than parsing an enumeration.
void WriteString(const std::string& string, std::string& text) {
    const bool isMistakable = string.starts_with('#') || string.starts_with('$') || string.starts_with('@');
    if (isMistakable) text += R"({"text":)";
    JsonValues::WriteText(string, text);
    if (isMistakable) text += '}';
}

}  // namespace

ScriptData JsonValues::Read(const LineValue& value) const {
    using Type = LineValue::Type;
    if (value.type == Type::kNull) return ScriptData::Object(nullptr);
    if (value.type == Type::kBoolean) return ScriptData::Boolean(value.boolean);
    if (value.IsNumber()) return ReadNumber(value);
    if (value.type == Type::kText) return ReadString(value.text);
    if (value.type == Type::kList) {
        ScriptListData elements;
        elements.reserve(value.size);
        for (const LineValue& element : value) elements.push_back(Read(element));
        return ScriptData::List(std::move(elements));
    }
    // Find answers nil for a missing member, and the size check refuses further members beside
    // "text". The string inside is taken as it stands, so a leading #, $ or @ has no meaning here.
    const LineValue* text = value.Find("text");
    if (value.size != 1 || !text || text->type != Type::kText) {
        throw RequestError(R"(the only value in braces is {"text":"..."})");
    }
    return ScriptData::String(VoString::FromUTF8(text->text));
}

ScriptData JsonValues::ReadString(std::string_view text) const {
    if (text.starts_with('#')) return ScriptData::Enumeration(ParseID(IDKind::kEnumeration, text.substr(1)));
    if (text.starts_with('$')) return NamedOrElement(text.substr(1));
    if (!text.starts_with('@')) return ScriptData::String(VoString::FromUTF8(text));

    // Starting at 0 matters: from_chars leaves the number untouched when it finds no digits or too
    // large a number, so both end as 0 and are refused. In @12x the parse stops before the end,
    // which is refused as well.
    std::size_t number = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, number).ptr != end || number == 0 || number > numbered_.size()) {
        throw RequestError("no answer has named the object " + std::string(text));
    }
    // Numbers count from 1 and the list from 0, so @1 is the element at 0.
    return ScriptData::Object(numbered_[number - 1]);
}

ScriptData JsonValues::NamedOrElement(std::string_view text) const {
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) return Named(text);

    // Drops the bracket and the last letter, whatever that is; the check below makes sure that it
    // was the closing bracket. For a text that ends in the opening bracket the length wraps
    // around, and substr cuts it to an empty view, which is refused too.
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int64_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (!text.ends_with(']') || digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw RequestError("$" + std::string(text) + " is no element: write $name[0], or $name[-1] for the last");
    }
    const std::string_view name = text.substr(0, open);
    const ScriptData& bound = Named(name);
    // Two kinds of list can be indexed, one of any values and one of objects, and the count comes
    // from whichever is bound.
    const auto count = [&]() -> int64_t {
        if (const auto* elements = bound.GetList()) return std::ssize(*elements);
        if (bound.GetType() == ScriptData::s_objectList) return std::ssize(*bound.GetObjectList());
        throw RequestError("$" + std::string(name) + " is no list, so it cannot be indexed");
    }();
    // With 3 elements, [-1] becomes 3 - 1 = 2, the last one, while [-4] becomes -1 and is refused
    // below.
    const int64_t at = index < 0 ? count + index : index;
    if (at < 0 || at >= count) {
        throw RequestError("$" + std::string(name) + " has " + std::to_string(count) + " elements, so [" +
                           std::to_string(index) + "] names none");
    }
    if (const auto* elements = bound.GetList()) return (*elements)[at];
    return ScriptData::Object((*bound.GetObjectList())[at].get());
}

const ScriptData& JsonValues::Named(std::string_view name) const {
    const auto found = names_.find(name);
    if (found != names_.end()) return found->second;
    // The hint on how to begin is added only while nothing is bound to doc.
    throw RequestError("nothing is bound to $" + std::string(name) +
                       (names_.contains("doc") ? "" : R"(; begin with {"op":"new"})"));
}

void JsonValues::WriteText(const std::string& string, std::string& text) {
    // Printable ASCII without quotes or backslashes needs no escaping, so it is copied between
    // quotes without building a Json value. Bytes above 0x7E fail the test whether char is signed
    // or not.
    const bool isPlain = std::ranges::all_of(
        string, [](char letter) { return letter >= 0x20 && letter <= 0x7E && letter != '"' && letter != '\\'; });
    if (!isPlain) {
        text += Json(string).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    text += '"';
    text += string;
    text += '"';
}

void JsonValues::Write(const ScriptData& value, std::string& text) {
    const auto list = [&](const auto& elements, auto write) {
        text += '[';
        // The exchange yields true only for the first element, so commas go between elements and
        // none leads or trails.
        for (bool isFirst = true; const auto& element : elements) {
            if (!std::exchange(isFirst, false)) text += ',';
            write(element);
        }
        text += ']';
    };
    switch (value.GetType()) {
        case ScriptData::s_string: return WriteString(value.GetString()->ToUTF8(), text);
        case ScriptData::s_boolean: text += *value.GetBoolean() ? "true" : "false"; return;
        case ScriptData::s_integer:
        case ScriptData::s_real:
        // All three kinds of number are asked for in points, so a length in another unit is
        // written as its value in points, without a unit.
        case ScriptData::s_unit: return WriteNumber(*value.GetUnit(UnitType::kPoints, {}), text);
        case ScriptData::s_enumeration: return WriteText("#" + CodeOf(*value.GetEnumeration()), text);
        // This goes one way: Read refuses braces that hold anything but "text".
        case ScriptData::s_stream:
            text += R"({"stream":")";
            AppendBase64(*value.GetStream(), text);
            text += "\"}";
            return;
        case ScriptData::s_object: return WriteObject(value.QueryObject(), text);
        case ScriptData::s_objectList:
            return list(*value.GetObjectList(), [&](const auto& object) { WriteObject(object, text); });
        case ScriptData::s_list:
            return list(*value.GetList(), [&](const ScriptData& element) { Write(element, text); });
        case ScriptData::s_empty: break;
    }
    text += "null";
}

void JsonValues::WriteObject(IScript* object, std::string& text) {
    if (!object) {
        text += "null";
        return;
    }
    // A 64-bit number has at most 20 digits, so 24 always suffice.
    std::array<char, 24> digits;
    char* end = std::to_chars(digits.begin(), digits.end(), NumberOf(*object)).ptr;
    text += "\"@";
    text.append(digits.begin(), end);
    text += '"';
}

// An object with a UID is found by its boss, so that two interfaces of one boss share a number.
// One without a UID is a proxy, which is looked up by its place and then compared with those
// already numbered there.
std::size_t JsonValues::NumberOf(IScript& object) {
    // The number that a new object would get. It must match the position at which the object is
    // appended, so each new entry in either map goes with one append to the list.
    const std::size_t next = numbered_.size() + 1;
    if (GetUID(&object)) {
        const auto [entry, isNew] = storedNumbers_.try_emplace(&object.GetBoss(), next);
        if (isNew) numbered_.emplace_back(&object);
        return entry->second;
    }
    const ScriptObject specifier = object.GetScriptObject({});
    const auto parent = specifier.key.QueryObject();
    const Place place{parent ? &parent->GetBoss() : nullptr, specifier.type,
                      specifier.key.GetString().value_or(VoString())};
    std::vector<std::size_t>& numbers = proxyNumbers_[place];
    // Usually a place holds few proxies, so only these are compared, not everything numbered so
    // far.
    for (const std::size_t number : numbers) {
        if (numbered_[number - 1]->IsEqual(&object, {})) return number;
    }
    numbers.push_back(next);
    numbered_.emplace_back(&object);
    return next;
}
