/*
 * Text helpers for the EPUB export options: they trim a label, sort a typed list of epub types,
 * and split a typed size into number and unit. Pieces cuts text at separators for both the label
 * and the type list, while the size is scanned digit by digit. The class keeps no state.
 * Validation and size parsing append to the strings the caller passes in, so text already there
 * stays in front of the result.
 */
#include <array>
#include <string_view>

#include "host/objectmodel/CVoUnknown.h"
#include "host/values/UnicodeClass.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/export/ExportOptionTexts.h"
#include "pageitems/export/IOEOptionsEpubUtils.h"

namespace {

// Kept apart from the length units because ParseCustomSizeValue also has to report a percentage
// through isPercent.
constexpr std::u16string_view kPercent = u"%";
constexpr std::array<std::u16string_view, 9> kLengthUnits{u"px", u"in", u"cm",   u"mm",  u"pt",
                                                          u"vw", u"vh", u"vmin", u"vmax"};

/// How many pieces a list of faults names before it ends with ",...".
constexpr int32_t kNamedFaults = 5;

bool IsSeparator(char32_t c) {
    return UnicodeClass::IsWhiteSpace(c) || c == U',' ||
           UnicodeClass::GetCharacterType(c) == UnicodeClass::CharacterType::kOther;
}

/// The pieces of `text` between separators, each as a view into it.
std::vector<std::u16string_view> Pieces(std::u16string_view text) {
    // The views point into the caller's buffer, so they hold only while that text is neither
    // changed nor destroyed.
    std::vector<std::u16string_view> pieces;
    std::size_t start = 0;
    bool inPiece = false;
    for (std::u16string_view rest = text; !rest.empty();) {
        // Taken before TakeCodePoint shortens rest, so it is where the code point starts, also
        // when that takes two UTF-16 units.
        const std::size_t at = text.size() - rest.size();
        const bool separates = IsSeparator(UnicodeClass::TakeCodePoint(rest));
        if (separates && inPiece) pieces.push_back(text.substr(start, at - start));
        if (!separates && !inPiece) start = at;
        inPiece = !separates;
    }
    // A piece that runs to the end of the text has no separator after it to close it.
    if (inPiece) pieces.push_back(text.substr(start));
    return pieces;
}

/// The faults of one kind that a validation has named so far.
class FaultList {
public:
    explicit FaultList(VoString& text) : text_(text) {}

    // The count stops at six: five faults are named, the sixth writes the ending, and later ones
    // change nothing. Seven faults a to g give "a,b,c,d,e,...".
    void Add(std::u16string_view piece) {
        if (count_ > kNamedFaults) return;
        ++count_;
        if (count_ > kNamedFaults) {
            text_.Append(VoString(u",..."));
            return;
        }
        if (!text_.IsEmpty()) text_.Append(VoString(u","));
        text_.Append(VoString(WideString(piece)));
    }

private:
    VoString& text_;
    int32_t count_ = 0;
};

// Changes A to Z only, which is enough to compare with the ASCII units; other letters stay as they
// are.
WideString LowerCased(WideString text) {
    for (char16_t& c : text) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return text;
}

struct ScannedNumber {
    std::size_t length = 0;  ///< In UTF-16 units.
    bool hasPoint = false;
    int32_t fractionDigits = 0;
};

/// The digits, of any script, and the one point at the start of the text.
ScannedNumber ScanNumber(std::u16string_view text) {
    // "12.50px" gives length 5 with two fraction digits; "1.2.3" stops at the second point with
    // length 3. A sign or a leading space stops the scan at once, with length 0.
    ScannedNumber number;
    for (std::u16string_view rest = text; !rest.empty();) {
        const char32_t c = UnicodeClass::TakeCodePoint(rest);
        if (UnicodeClass::IsAnyNumber(c)) {
            if (number.hasPoint) ++number.fractionDigits;
        } else if (c == U'.' && !number.hasPoint) {
            number.hasPoint = true;
        } else {
            break;
        }
        number.length = text.size() - rest.size();
    }
    return number;
}

class OEOptionsEpubUtils final : public CVoUnknown<IOEOptionsEpubUtils> {
public:
    using CVoUnknown::CVoUnknown;

    void NormalizeLabel(VoString& text) const override {
        const std::vector<std::u16string_view> pieces = Pieces(text.Text());
        WideString trimmed;
        if (!pieces.empty()) {
            // Copies from the start of the first piece to the end of the last, so separators
            // inside the label survive: ", One, two ," becomes "One, two". Text made only of
            // separators becomes empty.
            const char16_t* first = pieces.front().data();
            trimmed.assign(first, pieces.back().data() + pieces.back().size());
        }
        // The assignment comes after the copy because the pieces still point into the old text.
        text = VoString(std::move(trimmed));
        text.SetTranslatable(false);
    }

    bool ValidateEpubTypes(const VoString& types, VoString& valid, VoString& unlisted,
                           VoString& repeated) const override {
        // One flag for each listed term, at the term's own index, so a second use is found without
        // searching the valid string.
        std::array<bool, ExportOptionTexts::kEpubTypeTerms.size()> used{};
        FaultList unknown(unlisted);
        FaultList twice(repeated);
        bool result = true;
        // Terms must match exactly, case included. If a and b are listed, "a b a x" gives valid "a
        // b", repeated "a", unlisted "x" and the result false; an empty list is true.
        for (const std::u16string_view piece : Pieces(types.Text())) {
            const auto term = std::ranges::find(ExportOptionTexts::kEpubTypeTerms, piece);
            if (term == ExportOptionTexts::kEpubTypeTerms.end()) {
                result = false;
                unknown.Add(piece);
            } else if (bool& isUsed = used[term - ExportOptionTexts::kEpubTypeTerms.begin()]; isUsed) {
                result = false;
                twice.Add(piece);
            } else {
                isUsed = true;
                if (!valid.IsEmpty()) valid.Append(VoString(u" "));
                valid.Append(VoString(WideString(piece)));
            }
        }
        return result;
    }

    SizeParse ParseCustomSizeValue(const VoString& text, VoString& number, VoString& unit,
                                   bool& isPercent) const override {
        const std::u16string_view all(text.Text());
        const ScannedNumber scanned = ScanNumber(all);
        const std::u16string_view digits = all.substr(0, scanned.length);
        const std::u16string_view rest = all.substr(scanned.length);
        // An empty field is well formed and leaves the outputs alone; "px" has no number.
        if (digits.empty()) return rest.empty() ? SizeParse::kWellFormed : SizeParse::kNoNumber;
        // A number without a unit, or a lone point before a unit, is refused before anything is
        // written.
        if (rest.empty() || digits == u".") return SizeParse::kBadUnit;

        VoString typedUnit(WideString{rest});
        typedUnit.StripWhiteSpace(VoString::Strip::kEnds);
        const WideString lower = LowerCased(typedUnit.Text());
        const bool recognised = lower == kPercent || std::ranges::find(kLengthUnits, lower) != kLengthUnits.end();
        // An unknown unit leaves isPercent as the caller set it.
        if (recognised) isPercent = lower == kPercent;

        // Number and unit are handed over even when the unit is unknown. "1.257 PX" gives "1.26"
        // and "PX": the unit keeps its typed case, as only the comparison uses lower case.
        number.Append(Written(digits, scanned));
        unit.Append(typedUnit);
        return recognised ? SizeParse::kWellFormed : SizeParse::kBadUnit;
    }

private:
    /// As typed without a fraction, else rounded to one or two decimals.
    static VoString Written(std::u16string_view digits, const ScannedNumber& scanned) {
        if (!scanned.hasPoint) return VoString(WideString(digits));
        // Drops a trailing point, so "12." becomes "12".
        if (scanned.fractionDigits == 0) return VoString(WideString(digits.substr(0, digits.size() - 1)));
        const double value = VoString(WideString(digits)).GetAsDouble().value_or(0);
        return VoString().AppendNumber(value, scanned.fractionDigits == 1 ? 1 : 2);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(OEOptionsEpubUtils, kOEOptionsEpubUtilsImpl);
