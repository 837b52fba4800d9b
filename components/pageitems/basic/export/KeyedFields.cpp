#include "pageitems/basic/export/KeyedFields.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "host/values/IVoStream.h"

namespace {

/// The bytes of the shortest pair: an empty key, and an empty text with its flag.
constexpr std::size_t kLeastPair = sizeof(int32_t) + sizeof(int16_t) + sizeof(int32_t);

}  // namespace

void XferKeyedFields(IVoStream& stream, std::span<const KeyedField> fields) {
    // The count is checked against the bytes left, so that a damaged one cannot make billions of rounds.
    const std::size_t count = stream.XferCount(fields.size(), kLeastPair);
    if (stream.IsWriting()) {
        for (const KeyedField& field : fields) {
            // As `ReadWrite` writes a wide string, without a copy of the key.
            stream.XferCount(field.key.size(), sizeof(char16_t));
            stream.XferBytes(const_cast<char16_t*>(field.key.data()), field.key.size() * sizeof(char16_t));
            VoString text = field.text();
            text.ReadWrite(stream);
        }
        return;
    }
    // The texts of known keys, in the order read; one buffer serves every key.
    std::vector<std::pair<const KeyedField*, VoString>> known;
    known.reserve(std::min(count, fields.size()));
    WideString key;
    VoString text;
    for (std::size_t index = 0; index < count; ++index) {
        ReadWrite(stream, key);
        text.ReadWrite(stream);
        const auto field = std::ranges::find(fields, std::u16string_view(key), &KeyedField::key);
        if (field != fields.end()) known.emplace_back(&*field, std::move(text));
    }
    // A damaged record is refused whole.
    if (stream.HasFailed()) return;
    for (const auto& [field, value] : known) field->take(value);
}

VoString DecimalText(int32_t number) { return VoString::FromUTF8(std::to_string(number)); }

int32_t ParseDecimal(const VoString& text) {
    // What `std::from_chars` reads into 64 bits from the text's UTF-8, read from its UTF-16 units: a minus, then ASCII
    // digits; a number beyond 64 bits is none.
    std::u16string_view rest(text.Text());
    const bool negative = rest.starts_with(u'-');
    if (negative) rest.remove_prefix(1);
    constexpr uint64_t kMost = std::numeric_limits<int64_t>::max();
    const uint64_t limit = negative ? kMost + 1 : kMost;
    uint64_t magnitude = 0;
    bool anyDigit = false;
    for (const char16_t unit : rest) {
        if (unit < u'0' || unit > u'9') break;
        const uint64_t digit = unit - u'0';
        if (magnitude > (limit - digit) / 10) return 0;
        magnitude = magnitude * 10 + digit;
        anyDigit = true;
    }
    if (!anyDigit) return 0;
    return static_cast<int32_t>(negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude));
}
