#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

class IVoStream;

using WideString = std::u16string;

/// UTF-16 text, which may be the key of a translation. Strings compare by their text alone.
class VoString {
public:
    VoString() = default;

    /// A literal is a translation key.
    VoString(const char* key) : VoString(FromUTF8(key)) { translatable_ = true; }

    /// Text that is shown as it stands.
    explicit VoString(WideString text) : text_(std::move(text)) {}

    /// Text that is shown as it stands. Ill-formed input gives U+FFFD, in either direction.
    static VoString FromUTF8(std::string_view text);
    std::string ToUTF8() const;

    const WideString& Text() const { return text_; }
    bool IsEmpty() const { return text_.empty(); }

    bool IsTranslatable() const { return translatable_; }
    void SetTranslatable(bool translatable) { translatable_ = translatable; }

    /// Puts the user's words in place of a key, once; text that is no key stays. Either way it counts as translated,
    /// which is not stored.
    void Translate();
    bool HasTranslated() const { return translated_; }

    VoString& Append(const VoString& tail) {
        text_ += tail.text_;
        return *this;
    }
    VoString& AppendNumber(int64_t number) { return Append(FromUTF8(std::to_string(number))); }
    /// With that many decimals, rounded to the nearest; trailing zeros are kept. With a negative count, as few as
    /// the number needs.
    VoString& AppendNumber(double number, int32_t decimals);

    /// The whole text read as a number: a sign, then decimal digits of any script with at most one full stop among
    /// them. None for anything else, and for no digit at all.
    std::optional<double> GetAsDouble() const;

    /// Which white space `StripWhiteSpace` removes. White space is what Unicode calls so.
    enum class Strip : int32_t {
        kEnds = 2,  ///< At the start and at the end.
        kAll = 3,   ///< Everywhere.
    };
    VoString& StripWhiteSpace(Strip strip);

    void ReadWrite(IVoStream& stream);

    bool operator==(const VoString& other) const { return text_ == other.text_; }
    auto operator<=>(const VoString& other) const { return text_ <=> other.text_; }

private:
    WideString text_;
    bool translatable_ = false;
    bool translated_ = false;
};

/// A count of UTF-16 units and the units, without the translation flag of a `VoString`. A count that the remaining
/// bytes cannot hold fails the stream.
void ReadWrite(IVoStream& stream, WideString& text);

std::ostream& operator<<(std::ostream& out, const VoString& text);
