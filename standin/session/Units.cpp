/*
 * Converts lengths from points and turns numbers into text for a small table of units. The
 * registry's methods look the unit up in that table and fall back to plain points or a bare number
 * when it is missing. The measurement preferences answer points throughout, except for the stroke
 * unit, which comes from the session's facilities.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "host/session/IMeasurementPrefs.h"
#include "host/session/SessionIDs.h"
#include "objectmodel/HostImplementation.h"
#include "session/SessionFacilities.h"

namespace {

struct Unit {
    ClassID id;
    VoReal pointsPerUnit;
    const char* suffix;
};

// An inch has 72 points and 25.4 millimetres, so a millimetre has 72 / 25.4, about 2.835 points.
// The suffix carries its own leading space where one is wanted, as picas have none.
constexpr std::array kUnits{
    Unit{kPointsUnit, 1, " pt"},
    Unit{kPicasUnit, 12, "p"},
    Unit{kInchesUnit, 72, " in"},
    Unit{kMillimetersUnit, 72 / 25.4, " mm"},
    Unit{kCentimetersUnit, 72 / 2.54, " cm"},
};

// Null for an unknown unit, which each caller must handle. The pointer leads into the constant
// table, so it stays valid.
const Unit* FindUnit(ClassID id) {
    for (const Unit& unit : kUnits) {
        if (unit.id == id) return &unit;
    }
    return nullptr;
}

/// This host shows every length in points, and stroke weights in the unit that a test may choose.
class MeasurementPrefs final : public CVoUnknown<IMeasurementPrefs> {
public:
    using CVoUnknown::CVoUnknown;

    ClassID GetHorizontalUnit() const override { return kPointsUnit; }
    ClassID GetVerticalUnit() const override { return kPointsUnit; }
    ClassID GetHorizontalKind() const override { return kPointsUnit; }
    ClassID GetVerticalKind() const override { return kPointsUnit; }
    VoReal GetCustomPointsPerUnit() const override { return 1; }
    ClassID GetStrokeUnit() const override { return SessionFacilities::Current().strokeUnit; }
};

class UnitRegistry final : public CVoUnknown<IUnitRegistry> {
public:
    using CVoUnknown::CVoUnknown;

    bool HasUnit(ClassID unit) const override { return FindUnit(unit) != nullptr; }

    VoReal PointsToUnits(ClassID id, VoReal points) const override {
        const Unit* unit = FindUnit(id);
        // 36 points in inches give 36 / 72 = 0.5. An unknown unit returns the points unchanged.
        return unit ? points / unit->pointsPerUnit : points;
    }

    /// At most three decimals, without trailing zeros, then the unit's sign.
    VoString FormatNumber(ClassID id, VoReal number) const override {
        // The number must be in the unit already, as the unit only picks the suffix here.
        const Unit* unit = FindUnit(id);
        char digits[64];
        // Without the test, -0.0004 would print as "-0.000" and end up as "-0".
        std::snprintf(digits, sizeof digits, "%.3f", std::abs(number) < 0.0005 ? 0.0 : number);
        std::string text = digits;
        // The three decimals guarantee a separator at which the stripping stops, so the zeros of
        // 100 survive: "100.000" becomes "100." and then "100". Likewise 1.5 goes from "1.500" to
        // "1.5".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return VoString::FromUTF8(text + (unit ? unit->suffix : ""));
    }
};

class NumberFormat final : public CVoUnknown<INumberFormat> {
public:
    using CVoUnknown::CVoUnknown;

    // Agrees with the point that `FormatNumber` looks for when it trims its text.
    char16_t GetDecimalSeparator() const override { return u'.'; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(MeasurementPrefs);
DEFINE_HOST_IMPLEMENTATION(UnitRegistry);
DEFINE_HOST_IMPLEMENTATION(NumberFormat);
