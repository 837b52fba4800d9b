#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IREFERENCEINDEX{0x7001C};  ///< IReferenceIndex: who refers to an object.
inline constexpr VoIID IID_IRIDXNOTIFIERHANDLER{0x7001D};
inline constexpr VoIID IID_ISWATCHMAP{0x1F40};
/// IReferenceConverter: what a copy in another database names in place of an object that it refers to.
inline constexpr VoIID IID_IREFERENCECONVERTER{0x7002C};

inline constexpr ClassID kDeleteSwatchesCmdBoss{0x1F40};
inline constexpr ClassID kReplaceSwatchesCmdBoss{0x1F41};

inline constexpr ServiceID kReferenceNotifierService{0x7001E};
/// The providers of `IReferenceConverter`, each for the classes it takes.
inline constexpr ServiceID kReferenceConverterService{0x7002D};
