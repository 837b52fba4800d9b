#pragma once

#include "host/objectmodel/IDType.h"

/// IConvertToTextCmdData: a value to hand on with each new text frame.
inline constexpr VoIID IID_ICONVERTTOTEXTCMDDATA{0x2C48};

inline constexpr ClassID kConvertFrameToItemCmdBoss{0x2C1E};  ///< To unassigned.
inline constexpr ClassID kConvertItemToFrameCmdBoss{0x2C1F};  ///< To graphic.
inline constexpr ClassID kConvertItemToTextCmdBoss{0x2C37};
inline constexpr ClassID kPageItemConversionProviderBoss{0x1E299};
inline constexpr ClassID kBasicDataPhase2ConversionBoss{0x1E29A};
inline constexpr ClassID kBasicIteratorRegisterBoss{0x1E29B};
inline constexpr ClassID kBasicErrorStringServiceBoss{0x1E29C};
