/*
 * Converts text between UTF-8 and the UTF-16 that `VoString` holds, and strips, stores, appends
 * and parses such text. Both conversions run through `Recode`, which takes one code point at a
 * time from the front of a view and puts it in the other form. Malformed input does not stop them:
 * it turns into U+FFFD, and reading goes on behind it. The takers need a view that is not empty.
 */
#include "host/values/VoString.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <ostream>

#include "host/values/IVoStream.h"
#include "host/values/UnicodeClass.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kBeyondSurrogates = 0xE000;
constexpr char32_t kBeyondOneUnit = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The least code point that needs so many bytes of UTF-8.
constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t c) { return c >= kHighSurrogates && c < kBeyondSurrogates; }

char32_t TakeCodePoint(std::string_view& rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    // The count of leading one bits is the length of the sequence: none for ASCII, one for a stray
    // continuation byte, and more than four for no valid lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the payload of the lead byte. For E2 82 AC, the length is 3 and the mask 0F, which
    // leaves 2; the next bytes make it 82 and then 20AC, the euro sign.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not taken, so it starts the next character: E2 82
        // 41 gives U+FFFD and then `A`.
        if (rest.empty() || (rest.front() & 0xC0) != 0x80) return kReplacement;
        c = c << 6 | (rest.front() & 0x3F);
        rest.remove_prefix(1);
    }
    // Overlong forms are refused as well: C0 80 decodes to 0, which is below the 80 that two bytes
    // require.
    return c < kLeastOfLength[length] || c > kLastCodePoint || IsSurrogate(c) ? kReplacement : c;
}

char32_t TakeCodePoint(std::u16string_view& rest) {
    const char32_t first = rest.front();
    rest.remove_prefix(1);
    if (!IsSurrogate(first)) return first;
    const char32_t second = rest.empty() ? 0 : rest.front();
    // A low surrogate in front, or a high one without its partner, uses up one unit, and the unit
    // after it is read afresh.
    if (first >= kLowSurrogates || second < kLowSurrogates || second >= kBeyondSurrogates) return kReplacement;
    rest.remove_prefix(1);
    // D83D DE00 gives 10000 + F400 + 200, which is U+1F600.
    return kBeyondOneUnit + ((first - kHighSurrogates) << 10) + (second - kLowSurrogates);
}

void Put(WideString& text, char32_t c) {
    if (c >= kBeyondOneUnit) {
        text += static_cast<char16_t>(kHighSurrogates + ((c - kBeyondOneUnit) >> 10));
        // The 10000 need not be subtracted here, as its low ten bits are zero.
        c = kLowSurrogates + (c & 0x3FF);
    }
    text += static_cast<char16_t>(c);
}

void Put(std::string& text, char32_t c) {
    // The search for the length ends at 1 at the latest, since the least code point there is 0.
    int length = 4;
    while (c < kLeastOfLength[length]) --length;
    // The cast to `char` keeps the low byte: for three bytes, FF00 >> 3 is 1FE0, which leaves the
    // lead bits E0.
    const unsigned leadBits = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(leadBits | c >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) text += static_cast<char>(0x80 | (c >> shift & 0x3F));
}

template <class To, class View>
To Recode(View rest) {
    To text;
    // This is enough on the way to UTF-16. On the way to UTF-8 the text may still grow, as the
    // euro sign goes from one unit to three bytes.
    text.reserve(rest.size());
    while (!rest.empty()) Put(text, TakeCodePoint(rest));
    return text;
}

/// Every white space character is a single UTF-16 unit.
bool IsWhiteSpaceUnit(char16_t c) { return UnicodeClass::IsWhiteSpace(c); }

}  // namespace

VoString VoString::FromUTF8(std::string_view text) {
    // Most texts are names in ASCII, each of whose bytes is a unit of its own.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return VoString(WideString(text.begin(), text.end()));
    }
    return VoString(Recode<WideString>(text));
}

std::string VoString::ToUTF8() const { return Recode<std::string>(std::u16string_view(text_)); }

void VoString::ReadWrite(IVoStream& stream) {
    stream.XferBool(translatable_);
    ::ReadWrite(stream, text_);
}

VoString& VoString::StripWhiteSpace(Strip strip) {
    if (strip == Strip::kAll) {
        std::erase_if(text_, IsWhiteSpaceUnit);
        return *this;
    }
    const auto first = std::ranges::find_if_not(text_, IsWhiteSpaceUnit);
    const auto last = std::find_if_not(text_.rbegin(), text_.rend(), IsWhiteSpaceUnit).base();
    // In a text of nothing but white space, `first` is the end and `last` the beginning, so the
    // comparison keeps a reversed range from being copied.
    text_ = first < last ? WideString(first, last) : WideString();
    return *this;
}

void ReadWrite(IVoStream& stream, WideString& text) {
    // The count of units goes ahead of the units themselves, so that reading can size the text
    // before it is filled.
    text.resize(stream.XferCount(text.size(), sizeof(char16_t)));
    // Most stored texts are empty, and no bytes need no call.
    if (!text.empty()) stream.XferBytes(text.data(), text.size() * sizeof(char16_t));
}

VoString& VoString::AppendNumber(double number, int32_t decimals) {
    // Large enough for the longest case: a sign, 309 digits, a point and the 20 decimals allowed
    // below make 331 characters.
    char text[400];
    if (decimals < 0) {
        std::snprintf(text, sizeof text, "%.15g", number);
    } else {
        std::snprintf(text, sizeof text, "%.*f", std::min(decimals, 20), number);
    }
    return Append(FromUTF8(text));
}

// Accepts an optional sign, digits of any script in the digit table and at most one point;
// anything else, exponents and spaces included, gives none. The digits are rewritten in ASCII
// first, so that `from_chars` can read them.
std::optional<double> VoString::GetAsDouble() const {
    std::string ascii;
    std::u16string_view rest(text_);
    if (!rest.empty() && (rest.front() == u'-' || rest.front() == u'+')) {
        ascii += static_cast<char>(rest.front());
        rest.remove_prefix(1);
    }
    bool hasDigit = false;
    bool hasPoint = false;
    while (!rest.empty()) {
        const char32_t c = TakeCodePoint(rest);
        if (const int32_t digit = UnicodeClass::DigitValue(c); digit >= 0) {
            ascii += static_cast<char>('0' + digit);
            hasDigit = true;
        } else if (c == U'.' && !hasPoint) {
            ascii += '.';
            hasPoint = true;
        } else {
            return std::nullopt;
        }
    }
    // Turns away an empty text, a lone sign and a lone point, while `.5` and `5.` pass.
    if (!hasDigit) return std::nullopt;
    // The sign is ours to read; a plus is not the library's.
    const bool negative = !ascii.empty() && ascii.front() == '-';
    const std::size_t start = ascii.find_first_not_of("+-");
    double number = 0;
    std::from_chars(ascii.data() + start, ascii.data() + ascii.size(), number);
    return negative ? -number : number;
}

char32_t UnicodeClass::TakeCodePoint(std::u16string_view& rest) { return ::TakeCodePoint(rest); }

std::ostream& operator<<(std::ostream& out, const VoString& text) { return out << text.ToUTF8(); }
