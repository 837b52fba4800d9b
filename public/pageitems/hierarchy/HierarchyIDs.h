#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IHIERARCHYCMDDATA{0x2C12};
inline constexpr VoIID IID_IHIERARCHYUTILS{0x2C45};
inline constexpr VoIID IID_IGROUPITEMUTILS{0x2C33};
inline constexpr VoIID IID_IITEMCONTEXTUTILS{0x2C35};
inline constexpr VoIID IID_IPROCESSPAGEITEMUTILS{0x2CA9};

inline constexpr ClassID kAddToHierarchyCmdBoss{0x2C19};
inline constexpr ClassID kRemoveFromHierarchyCmdBoss{0x2C1A};
inline constexpr ClassID kBringToFrontCmdBoss{0x2C74};
inline constexpr ClassID kBringForwardCmdBoss{0x2C75};
inline constexpr ClassID kSendBackwardCmdBoss{0x2C76};
inline constexpr ClassID kSendToBackCmdBoss{0x2C77};
inline constexpr ClassID kBaseVisitorBoss{0x1E290};
