#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IPAGEITEMADORNMENTLIST{0x2C25};
inline constexpr VoIID IID_IADORNMENTITERATOR{0x2C44};

inline constexpr ClassID kAddPageItemAdornmentCmdBoss{0x2C3B};
inline constexpr ClassID kRemovePageItemAdornmentCmdBoss{0x2C3C};
inline constexpr ClassID kAddPageItemHandleAdornmentCmdBoss{0x2C3D};
inline constexpr ClassID kRemovePageItemHandleAdornmentCmdBoss{0x2C3E};
inline constexpr ClassID kAdornmentIteratorBoss{0x2C6C};
inline constexpr ClassID kGraphicFrameEdgeAdornmentBoss{0x2C3F};
inline constexpr ClassID kDeferredAnchoredObjectAdornmentBoss{0x2C4B};
inline constexpr ClassID kLiveShapeModeHandleAdornmentBoss{0x1E202};
inline constexpr ClassID kGlobalAdornmentStartupShutdownBoss{0x1E298};
