#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_ISUBJECT{0x119};
inline constexpr VoIID IID_ISIGNALMGR{0x16A};
inline constexpr VoIID IID_IRESPONDER{0x6F002};
