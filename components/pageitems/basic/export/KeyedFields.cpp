#include "pageitems/basic/export/KeyedFields.h"

#include <algorithm>
#include <charconv>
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
            WideString key(field.key);
            VoString text = field.text();
            ReadWrite(stream, key);
            text.ReadWrite(stream);
        }
        return;
    }
    std::vector<std::pair<WideString, VoString>> pairs(count);
    for (auto& [key, text] : pairs) {
        ReadWrite(stream, key);
        text.ReadWrite(stream);
    }
    // A damaged record is refused whole.
    if (stream.HasFailed()) return;
    for (const auto& [key, text] : pairs) {
        const auto known = std::ranges::find(fields, std::u16string_view(key), &KeyedField::key);
        if (known != fields.end()) known->take(text);
    }
}

VoString DecimalText(int32_t number) { return VoString::FromUTF8(std::to_string(number)); }

int32_t ParseDecimal(const VoString& text) {
    const std::string digits = text.ToUTF8();
    int64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return static_cast<int32_t>(number);
}
