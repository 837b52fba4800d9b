#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IPAGEITEMBOUNDSLIST{0x2C29};
inline constexpr VoIID IID_IBOUNDSUTILS{0x2C3A};
inline constexpr VoIID IID_ISTANDOFFUTILS{0x2C3E};
inline constexpr VoIID IID_IVALIDATEGEOMETRYUTILS{0x2C3F};
inline constexpr VoIID IID_IGEOMETRYFACADE{0x2C5A};
inline constexpr VoIID IID_IITEMTHUMBNAILFACADE{0x1E280};
