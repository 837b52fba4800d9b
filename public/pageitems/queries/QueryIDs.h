#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IPAGEITEMTYPEUTILS{0x2C38};
inline constexpr VoIID IID_IPAGEITEMUTILS{0x2C2F};
inline constexpr VoIID IID_IPASTEBOARDUTILS{0x2C3B};
inline constexpr VoIID IID_IGUIDESELECTIONUTILS{0x2C31};
