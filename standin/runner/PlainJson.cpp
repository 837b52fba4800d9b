/*
 * Parses the common, simple form of a request line in one pass and gives up on anything else.
 * `ReadPlainJson` runs a reader over the text that descends through objects and lists and builds
 * the values in place. A false from any step travels straight up and drops what was built, so a
 * caller sees a complete value or none. `FreeLeavesFirst` is the counterpart for the end of a
 * value's life.
 */
#include "runner/PlainJson.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

/// Well under the depth that the full parser refuses.
constexpr int kDeepest = 16;

/// Room for the fields of most requests, so that a list or object grows at most once or twice.
constexpr std::size_t kFewElements = 4;

// `at_` only moves forward, and no step goes back to try another reading, so each token must be
// recognised by its first character.
class PlainReader {
public:
    explicit PlainReader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    std::optional<Json> Line() {
        SkipSpace();
        if (at_ == end_ || *at_ != '{') return std::nullopt;
        Json value;
        if (!Value(value, 0)) return std::nullopt;
        // The line must hold nothing but space after the object; a second value behind it sends
        // the whole line back unread.
        SkipSpace();
        if (at_ != end_) return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
    }

    // On a mismatch the letter stays unread, so the caller can ask for another: `Elements` tries
    // the comma first and then the closing bracket.
    bool Take(char letter) {
        SkipSpace();
        if (at_ == end_ || *at_ != letter) return false;
        ++at_;
        return true;
    }

    // `depth` counts the containers around this value. The outermost object is read at 0, so
    // sixteen may be nested and a seventeenth is refused.
    bool Value(Json& value, int depth) {
        SkipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return depth < kDeepest && Object(value, depth + 1);
            case '[': return depth < kDeepest && Array(value, depth + 1);
            case '"': {
                std::string_view text;
                if (!String(text)) return false;
                value = std::string(text);
                return true;
            }
            case 't': return Word("true", value, true);
            case 'f': return Word("false", value, false);
            case 'n': return Word("null", value, nullptr);
            default: return Number(value);
        }
    }

    bool Object(Json& value, int depth) {
        return Elements<Json::object_t>(value, Json::object(), '}', [&](Json::object_t& members) {
            SkipSpace();
            std::string_view key;
            if (!String(key) || !Take(':')) return false;
            // The null only holds the place until `Value` fills it. For a key that is there
            // already `emplace` adds nothing, so {"a":1,"a":2} is refused at the second "a".
            const auto [member, isNew] = members.emplace(std::string(key), nullptr);
            return isNew && Value(member->second, depth);
        });
    }

    // Each element is read in place. Nested values grow containers of their own, so the reference
    // to the new element holds while it is filled.
    bool Array(Json& value, int depth) {
        return Elements<Json::array_t>(value, Json::array(), ']',
                                       [&](Json::array_t& elements) { return Value(elements.emplace_back(), depth); });
    }

    /// Those of a list or an object, apart by commas, up to `close`.
    template <class Container, class ReadElement>
    bool Elements(Json& value, Json empty, char close, ReadElement readElement) {
        // Steps over the opening bracket, which `Value` has looked at but not taken.
        ++at_;
        value = std::move(empty);
        auto& elements = value.get_ref<Container&>();
        elements.reserve(kFewElements);
        // Only here may the closing bracket come without an element before it. After a comma
        // another element is required, so [] passes and [1,] does not.
        if (Take(close)) return true;
        do {
            if (!readElement(elements)) return false;
        } while (Take(','));
        return Take(close);
    }

    bool String(std::string_view& text) {
        if (at_ == end_ || *at_ != '"') return false;
        const char* start = ++at_;
        while (at_ != end_ && *at_ != '"') {
            // Where `char` is signed, bytes beyond ASCII are negative and fail the first test;
            // where it is unsigned, they fail the second.
            if (*at_ < 0x20 || *at_ > 0x7E || *at_ == '\\') return false;
            ++at_;
        }
        if (at_ == end_) return false;
        // The view ends before the closing quote, while `at_` moves past it. It points into the
        // line, so callers copy it into a string of their own.
        text = {start, static_cast<std::size_t>(at_++ - start)};
        return true;
    }

    template <class Literal>
    bool Word(std::string_view word, Json& value, Literal literal) {
        // The length is compared first so that the view cannot reach past the end. Letters that
        // follow, as in "truex", are caught by the caller, which finds neither a comma nor a
        // bracket.
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        value = literal;
        return true;
    }

    static bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

    const char* Digits(const char* from) const {
        while (from != end_ && IsDigit(*from)) ++from;
        return from;
    }

    /// As JSON writes them. Without fraction and exponent it is an integer, unsigned unless negative, as the full
    /// parser makes it; one that does not fit is left to that parser.
    bool Number(Json& value) {
        const char* start = at_;
        const char* next = at_;
        if (next != end_ && *next == '-') ++next;
        if (next == end_ || !IsDigit(*next)) return false;
        // A leading zero stands alone, as JSON demands: 012 is read as 0, and the 12 left over
        // makes the caller fail.
        next = *next == '0' ? next + 1 : Digits(next);
        bool isInteger = true;
        if (next != end_ && *next == '.') {
            const char* fraction = Digits(next + 1);
            if (fraction == next + 1) return false;
            next = fraction;
            isInteger = false;
        }
        if (next != end_ && (*next == 'e' || *next == 'E')) {
            ++next;
            if (next != end_ && (*next == '+' || *next == '-')) ++next;
            const char* exponent = Digits(next);
            if (exponent == next) return false;
            next = exponent;
            isInteger = false;
        }
        at_ = next;
        // The type follows from the spelling, not the value: 5 is unsigned, -5 signed, and both
        // 5.0 and 5e0 are floating point.
        if (isInteger && *start == '-') return Read<Json::number_integer_t>(start, next, value);
        if (isInteger) return Read<Json::number_unsigned_t>(start, next, value);
        return Read<Json::number_float_t>(start, next, value) && std::isfinite(value.get<double>());
    }

    template <class Number>
    static bool Read(const char* from, const char* to, Json& value) {
        Number number{};
        const auto [end, error] = std::from_chars(from, to, number);
        // A number too large for its type is reported as an error here, so it is refused and not
        // cut down to fit.
        if (error != std::errc() || end != to) return false;
        value = number;
        return true;
    }

    // The next character to read and the end of the text. Both point into the caller's buffer,
    // which must outlive the reader.
    const char* at_;
    const char* end_;
};

}  // namespace

std::optional<Json> ReadPlainJson(std::string_view line) { return PlainReader(line).Line(); }

// Children are emptied before their parent is cleared, so each destructor that runs meets only
// scalars and empty containers. The outermost value keeps its type and ends up empty.
void FreeLeavesFirst(Json& value) {
    if (value.is_array()) {
        auto& elements = value.get_ref<Json::array_t&>();
        for (Json& element : elements) FreeLeavesFirst(element);
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        for (auto& member : members) FreeLeavesFirst(member.second);
        members.clear();
    }
}
