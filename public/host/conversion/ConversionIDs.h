#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_ICONVERSIONPROVIDER{0x70014};
/// IPhase2Conversion: the document and its stored format versions.
inline constexpr VoIID IID_IPHASE2CONVERSION{0x18A};
inline constexpr VoIID IID_ICONTENTITERATORREGISTER{0x70015};
inline constexpr VoIID IID_IERRORSTRINGSERVICE{0x70016};

inline constexpr ClassID kPhase2ConversionSignalBoss{0x70017};

// Phase-2 responders of the host whose results others ask for (`ISignalMgr::GetResponderResult`).
inline constexpr ClassID kSwatchListPhase2ConversionBoss{0x1F24};
/// Answers before the object styles, which do not look at its result.
inline constexpr ClassID kStylesPhase2ConversionBoss{0x2CC};

inline constexpr ServiceID kConversionService{0x70018};
inline constexpr ServiceID kPhase2ConversionService{0x70019};
inline constexpr ServiceID kContentIteratorService{0x7001A};
inline constexpr ServiceID kErrorStringService{0x7001B};
