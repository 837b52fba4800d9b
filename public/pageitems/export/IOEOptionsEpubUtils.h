#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoString.h"
#include "pageitems/export/ExportIDs.h"

/// Checks and tidies the EPUB texts of an item's export options before they are stored. Its outputs are appended to,
/// never cleared: pass empty strings.
///
/// In a list of epub:type terms, white space, commas and characters of character type 0 separate the terms.
class IOEOptionsEpubUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOEOPTIONSEPUBUTILS;

    /// What `ParseCustomSizeValue` found.
    enum class SizeParse : int32_t {
        kWellFormed = 0,  ///< Also the empty text.
        kNoNumber = 1,    ///< The text does not begin with a number.
        kBadUnit = 2,     ///< No unit, a lone point, or a unit that is neither "%" nor a length of style sheets.
    };

    /// Removes the separators at both ends, and marks the text as not translatable.
    virtual void NormalizeLabel(VoString& text) const = 0;

    /// True when every term is known and none repeats. `valid` gets the known terms joined by blanks; `unlisted` and
    /// `repeated` the others, joined by commas, five at most and then ",...".
    virtual bool ValidateEpubTypes(const VoString& types, VoString& valid, VoString& unlisted,
                                   VoString& repeated) const = 0;

    /// Splits a size such as "12.5 px" into its number, rounded to two decimals at most, and its unit as typed. Both
    /// are appended unless the number or the unit is missing; `isPercent` is set only for a known unit.
    virtual SizeParse ParseCustomSizeValue(const VoString& text, VoString& number, VoString& unit,
                                           bool& isPercent) const = 0;
};
