/*
 * Carries a colour by value, black unless set; it does not check the range itself.
 */
#pragma once

#include "host/values/VoReal.h"

/// Each component runs from 0 to 1.
struct RGBColor {
    VoReal red = 0;
    VoReal green = 0;
    VoReal blue = 0;

    // Equality rests on `AreEqual` for each component, not on the reals' own `==`.
    friend constexpr bool operator==(const RGBColor& a, const RGBColor& b) {
        return AreEqual(a.red, b.red) && AreEqual(a.green, b.green) && AreEqual(a.blue, b.blue);
    }
};

inline constexpr RGBColor kBlackColor{0, 0, 0};
inline constexpr RGBColor kWhiteColor{1, 1, 1};
