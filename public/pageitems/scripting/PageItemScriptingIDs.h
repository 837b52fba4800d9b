#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IPAGEITEMSCRIPTUTILS{0x2C37};
inline constexpr VoIID IID_ITRANSFORMMATRIX{0x2C5B};

inline constexpr ClassID kTransformMatrixScriptObjectBoss{0x2CC6};
