#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_ISETBOUNDINGBOXCMDDATA{0x2C1D};
inline constexpr VoIID IID_IRESIZEITEMSCMDDATA{0x2C17};
inline constexpr VoIID IID_IRECTLISTDATA{0x1E287};

inline constexpr ClassID kSetBoundingBoxCmdBoss{0x2C26};
inline constexpr ClassID kSetGraphicBoundsCmdBoss{0x2C7A};
inline constexpr ClassID kResizeItemsCmdBoss{0x2C28};
