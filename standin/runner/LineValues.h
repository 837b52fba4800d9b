#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/JsonValues.h"

/// Whether a field's name is `name`. Names are a few letters, which cost less to compare one by one than by a call.
inline bool IsFieldName(std::string_view key, std::string_view name) {
    if (key.size() != name.size()) return false;
    for (std::size_t at = 0; at < key.size(); ++at) {
        if (key[at] != name[at]) return false;
    }
    return true;
}

/// One value of a request line. Its texts point into the line or into the JSON that it was read from, and its elements
/// into the `LineValues` that hold it; all of these must outlive it.
struct LineValue {
    enum class Type : uint8_t { kNull, kBoolean, kInteger, kUnsigned, kReal, kText, kList, kObject };

    /// Over the elements of a list or the members of an object, in the order written.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = LineValue;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const LineValue* at) : at_(at) {}
        const LineValue& operator*() const { return *at_; }
        const LineValue* operator->() const { return at_; }
        Iterator& operator++() {
            at_ = at_->next;
            return *this;
        }
        Iterator operator++(int) { return Iterator(std::exchange(at_, at_->next)); }
        bool operator==(const Iterator& other) const = default;

    private:
        const LineValue* at_ = nullptr;
    };

    bool IsNumber() const { return type == Type::kInteger || type == Type::kUnsigned || type == Type::kReal; }
    bool IsInteger() const { return type == Type::kInteger || type == Type::kUnsigned; }
    /// A number as a double, as the JSON library gives it.
    double Number() const;

    /// The member of an object of that name; nil when there is none.
    const LineValue* Find(std::string_view name) const;

    Iterator begin() const { return Iterator(first); }
    Iterator end() const { return {}; }

    /// Of the same types throughout, signed and unsigned integers apart, with the same keys in the same order.
    friend bool operator==(const LineValue& one, const LineValue& other);

    Type type = Type::kNull;
    union {
        bool boolean;
        int64_t integer;
        uint64_t natural;
        double real = 0;
    };
    std::string_view text;             ///< A string's characters.
    std::string_view key;              ///< An object member's name.
    std::size_t size = 0;              ///< Of a list or an object.
    const LineValue* first = nullptr;  ///< The first element of a list or an object.
    const LineValue* next = nullptr;   ///< The element after this one.
};

/// The values of the latest line, which are read anew, into the same room, for each line.
class LineValues {
public:
    /// Reads a line such as nearly every script is made of: one object, strings of printable ASCII without escapes,
    /// numbers, literals, lists and objects nested a few deep, and no key twice in a small object. It reads what the
    /// full parser would, or answers false for any other line, which is then left to that parser and `Take`.
    bool ReadPlain(std::string_view line);

    /// The values of JSON that the full parser read, which must outlive them.
    void Take(const Json& json);

    /// The line's outermost value.
    const LineValue& Root() const { return values_.front(); }

private:
    std::vector<LineValue> values_;
};
