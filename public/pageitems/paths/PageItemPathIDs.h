#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IPATHUTILS{0x2C39};
inline constexpr VoIID IID_IPATHINFOUTILS{0x2C30};
inline constexpr VoIID IID_IPATHPOINTUTILS{0x1E281};
inline constexpr VoIID IID_IREGPOLYPREFS{0x2C4C};
inline constexpr VoIID IID_IREGPOLYPREFSCMDDATA{0x2C4D};

inline constexpr ClassID kStandalonePathGeometryBoss{0x2C38};
inline constexpr ClassID kSetRegPolyPrefsCmdBoss{0x2C72};
