#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IOBJECTEXPORTOPTIONS{0x2C75};
inline constexpr VoIID IID_IOBJECTEXPORTOPTIONSSUITE{0x2C77};

inline constexpr ClassID kSetObjectExportOptionsCmdBoss{0x2CF8};
inline constexpr ClassID kSetSVGExportTypeCmdBoss{0x1E206};
