/*
 * Reads a request line into a flat vector of values that are linked into a tree by pointers.
 * ReadPlain tries a strict, quick reader first; when it answers false, the caller is to run the
 * full JSON parser and hand its result to Take, which builds the same structure. Both reserve room
 * for all values before they make the first, since growth of the vector would leave the links
 * dangling. Texts and keys are views into the line or the Json, so nothing is copied but numbers
 * and flags.
 */
#include "runner/LineValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using Type = LineValue::Type;

/// Well under the depth that the full parser refuses.
constexpr int kDeepest = 16;

/// The most members of an object whose keys the plain reader checks against each other, one by one.
constexpr std::size_t kMostMembers = 32;

/// Every value but the outermost follows one of these, so that there are no more values than they and one.
std::size_t MostValues(std::string_view line) {
    // For {"a":[1,2]} this counts a colon, a bracket and a comma, which gives 4: the object, the
    // list and two numbers. Letters within strings and the commas between members are counted as
    // well, which only makes the room larger than needed.
    return 1 + std::ranges::count_if(line, [](char letter) { return letter == '[' || letter == ',' || letter == ':'; });
}

// A recursive reader with one cursor that only moves forward. Any method that answers false gives
// up the whole line, so none of them restores the cursor or the values made so far.
class PlainReader {
public:
    PlainReader(std::string_view text, std::vector<LineValue>& values)
        : at_(text.data()), end_(text.data() + text.size()), values_(values) {}

    // The outermost value must be an object, and nothing but space may follow it.
    bool Line() {
        SkipSpace();
        if (at_ == end_ || *at_ != '{') return false;
        LineValue* root = New();
        if (!root || !Value(*root, 0)) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    /// Nil when the room is taken, which the count of the line rules out: the elements point at each other.
    LineValue* New() { return values_.size() < values_.capacity() ? &values_.emplace_back() : nullptr; }

    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
    }

    // Skips space first, and moves past the letter only when it is the one asked for.
    bool Take(char letter) {
        SkipSpace();
        if (at_ == end_ || *at_ != letter) return false;
        ++at_;
        return true;
    }

    // Fills in a value that New has already made. The depth is the number of containers around it,
    // so 16 may be nested and a 17th is left to the full parser.
    bool Value(LineValue& value, int depth) {
        SkipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return depth < kDeepest && Elements(value, Type::kObject, '}', depth + 1);
            case '[': return depth < kDeepest && Elements(value, Type::kList, ']', depth + 1);
            case '"': value.type = Type::kText; return String(value.text);
            case 't': return Word("true", value, true);
            case 'f': return Word("false", value, false);
            case 'n': return Word("null", value, std::nullopt);
            default: return Number(value);
        }
    }

    /// Those of a list or an object, apart by commas, up to `close`.
    bool Elements(LineValue& container, Type type, char close, int depth) {
        // Steps over the opening bracket, which Value has only looked at.
        ++at_;
        container.type = type;
        if (Take(close)) return true;
        // Points at the place where the next element is to be linked: first the container's own
        // field, then the next field of the element before it. This keeps the order written
        // without a case for the first element.
        const LineValue** link = &container.first;
        do {
            LineValue* element = New();
            if (!element) return false;
            if (type == Type::kObject) {
                SkipSpace();
                if (!String(element->key) || !Take(':')) return false;
                // The new element is not linked yet, so Find compares its key only with those
                // before it. A 33rd member is refused, to bound this pairwise search; lists may be
                // of any length.
                if (container.size == kMostMembers || container.Find(element->key)) return false;
            }
            *link = element;
            link = &element->next;
            ++container.size;
            // After a trailing comma, as in [1,], this meets the closing bracket, which starts no
            // value, and the line is refused.
            if (!Value(*element, depth)) return false;
        } while (Take(','));
        return Take(close);
    }

    bool String(std::string_view& text) {
        if (at_ == end_ || *at_ != '"') return false;
        const char* start = ++at_;
        while (at_ != end_ && *at_ != '"') {
            // Escapes would need a decoded copy, and a view into the line cannot hold one. Bytes
            // beyond ASCII are refused too, either as negative or as above 0x7E.
            if (*at_ < 0x20 || *at_ > 0x7E || *at_ == '\\') return false;
            ++at_;
        }
        if (at_ == end_) return false;
        // The length is taken before the cursor steps over the closing quote, so "" gives an empty
        // view.
        text = {start, static_cast<std::size_t>(at_++ - start)};
        return true;
    }

    // What follows the word is not looked at here: in truex, the x is neither a comma nor a
    // closing bracket, and the caller refuses it.
    bool Word(std::string_view word, LineValue& value, std::optional<bool> boolean) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        // For null there is nothing to set, since a new value is of that type already.
        if (boolean) {
            value.type = Type::kBoolean;
            value.boolean = *boolean;
        }
        return true;
    }

    static bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

    const char* Digits(const char* from) const {
        while (from != end_ && IsDigit(*from)) ++from;
        return from;
    }

    /// As JSON writes them. Without fraction and exponent it is an integer, unsigned unless negative, as the full
    /// parser makes it; one that does not fit is left to that parser.
    bool Number(LineValue& value) {
        const char* start = at_;
        const char* next = at_;
        if (next != end_ && *next == '-') ++next;
        if (next == end_ || !IsDigit(*next)) return false;
        // A leading zero stands alone: of 01 only the 0 is read, and the 1 left over makes the
        // caller fail.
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
        // So -5 is an integer, 5 is unsigned and 5.0 or 5e0 is real. Comparison keeps these types
        // apart, so they must be chosen as the full parser chooses them.
        if (isInteger && *start == '-') {
            value.type = Type::kInteger;
            return Read(start, next, value.integer);
        }
        if (isInteger) {
            value.type = Type::kUnsigned;
            return Read(start, next, value.natural);
        }
        value.type = Type::kReal;
        return Read(start, next, value.real) && std::isfinite(value.real);
    }

    // Fails when the number overflows its type or when digits are left over.
    template <class Number>
    static bool Read(const char* from, const char* to, Number& number) {
        const auto [end, error] = std::from_chars(from, to, number);
        return error == std::errc() && end == to;
    }

    const char* at_;
    const char* end_;
    std::vector<LineValue>& values_;
};

// Counts the value itself and everything nested in it, which is exactly the number that Copy will
// make.
std::size_t CountOf(const Json& json) {
    std::size_t count = 1;
    if (json.is_structured()) {
        for (const Json& element : json) count += CountOf(element);
    }
    return count;
}

// Expects room for every value to be reserved: the references it holds across the recursion would
// not survive a move of the vector. Text stays a view into the Json. Null falls to the default
// case, as a new value is null already.
void Copy(const Json& json, LineValue& value, std::vector<LineValue>& values) {
    switch (json.type()) {
        case Json::value_t::boolean:
            value.type = Type::kBoolean;
            value.boolean = json.get<bool>();
            return;
        case Json::value_t::number_integer:
            value.type = Type::kInteger;
            value.integer = json.get<int64_t>();
            return;
        case Json::value_t::number_unsigned:
            value.type = Type::kUnsigned;
            value.natural = json.get<uint64_t>();
            return;
        case Json::value_t::number_float:
            value.type = Type::kReal;
            value.real = json.get<double>();
            return;
        case Json::value_t::string:
            value.type = Type::kText;
            value.text = json.get_ref<const std::string&>();
            return;
        case Json::value_t::array:
        case Json::value_t::object: break;
        default: return;
    }
    value.type = json.is_object() ? Type::kObject : Type::kList;
    const LineValue** link = &value.first;
    for (auto member = json.begin(); member != json.end(); ++member) {
        LineValue& element = values.emplace_back();
        // The library throws when the key of a list's element is asked for.
        if (json.is_object()) element.key = member.key();
        *link = &element;
        link = &element.next;
        ++value.size;
        Copy(*member, element, values);
    }
}

}  // namespace

// Anything that is no number gives 0, so callers check IsNumber first where that matters. Integers
// beyond 2^53 may be rounded.
double LineValue::Number() const {
    switch (type) {
        case Type::kInteger: return static_cast<double>(integer);
        case Type::kUnsigned: return static_cast<double>(natural);
        case Type::kReal: return real;
        default: return 0;
    }
}

const LineValue* LineValue::Find(std::string_view name) const {
    if (type != Type::kObject) return nullptr;
    for (const LineValue& member : *this) {
        if (IsFieldName(member.key, name)) return &member;
    }
    return nullptr;
}

// Keys count as well, even those of the outermost values compared. Only the union member that the
// type names is read, and lists and objects recurse through their elements.
bool operator==(const LineValue& one, const LineValue& other) {
    if (one.type != other.type || one.key != other.key || one.size != other.size) return false;
    switch (one.type) {
        case Type::kNull: return true;
        case Type::kBoolean: return one.boolean == other.boolean;
        case Type::kInteger: return one.integer == other.integer;
        case Type::kUnsigned: return one.natural == other.natural;
        case Type::kReal: return one.real == other.real;
        case Type::kText: return one.text == other.text;
        case Type::kList:
        case Type::kObject: return std::ranges::equal(one, other);
    }
    return false;
}

bool LineValues::ReadPlain(std::string_view line) {
    // Clearing keeps the capacity, so a line that needs no more room than earlier ones allocates
    // nothing.
    values_.clear();
    values_.reserve(MostValues(line));
    return PlainReader(line, values_).Line();
}

void LineValues::Take(const Json& json) {
    values_.clear();
    // The elements point at each other, so the room may not move.
    values_.reserve(CountOf(json));
    Copy(json, values_.emplace_back(), values_);
}
