#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IREFERENCEINDEX{0x7001C};  ///< IReferenceIndex: who refers to an object.
inline constexpr VoIID IID_IRIDXNOTIFIERHANDLER{0x7001D};

inline constexpr ServiceID kReferenceNotifierService{0x7001E};
