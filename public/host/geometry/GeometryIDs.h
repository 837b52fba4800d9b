#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IGEOMETRY{0x16C8};
inline constexpr VoIID IID_ITRANSFORM{0x2C07};
inline constexpr VoIID IID_IPATHGEOMETRY{0x16CF};
inline constexpr VoIID IID_IGRAPHICBOUNDS{0x16D4};
inline constexpr VoIID IID_IBOUNDSDATA{0x830};
inline constexpr VoIID IID_IPOINTLISTDATA{0x100D};
inline constexpr VoIID IID_IRECTDATA{0x1023};
inline constexpr VoIID IID_IPATHGEOMETRYCHANGEHOOK{0x6210};
inline constexpr VoIID IID_IPOLYGONCONVERTER{0x70001};
/// IReferencePointUtils: where an item's reference points lie.
inline constexpr VoIID IID_IREFERENCEPOINTUTILS{0x1610D};
