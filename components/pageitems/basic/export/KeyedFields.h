#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "host/values/VoString.h"

class IVoStream;

/// One field of a record that is stored as a list of keys with their values as text.
struct KeyedField {
    std::u16string_view key;
    std::function<VoString()> text;             ///< The stored value, as it is written.
    std::function<void(const VoString&)> take;  ///< Takes a value that was read.
};

/// A count, then a key and a text for each field. A read takes the values of the keys it knows and passes over the
/// others; a field whose key is absent keeps its value. A count that the remaining bytes cannot hold fails the stream,
/// and a read that fails takes nothing.
void XferKeyedFields(IVoStream& stream, std::span<const KeyedField> fields);

// How numbers travel: as decimal text, read as the number that leads the text, or 0.
VoString DecimalText(int32_t number);
int32_t ParseDecimal(const VoString& text);

/// A flag travels as a 16-bit number, of which a read keeps the low 16 bits.
inline VoString FlagText(bool flag) { return DecimalText(flag ? 1 : 0); }
inline bool ParseFlag(const VoString& text) { return static_cast<int16_t>(ParseDecimal(text)) != 0; }
