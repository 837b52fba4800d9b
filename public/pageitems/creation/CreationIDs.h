#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_INEWPAGEITEMCMDDATA{0x2C0C};
inline constexpr VoIID IID_INEWPISIGNALDATA{0x2C23};
inline constexpr VoIID IID_IPLACEPIDATA{0x2C02};
inline constexpr VoIID IID_IPAGEITEMSCRAPUTILS{0x2C41};
inline constexpr VoIID IID_IPAGEITEMSCRAPFACADE{0x1E288};

inline constexpr ClassID kNewPageItemCmdBoss{0x2C01};
inline constexpr ClassID kNewPISignalBoss{0x2C39};
inline constexpr ClassID kPlacePICmdBoss{0x1E289};
inline constexpr ClassID kPlaceGraphicFrameCmdBoss{0x1E28A};
inline constexpr ClassID kPlaceItemInGraphicFrameCmdBoss{0x1E28B};
inline constexpr ClassID kPasteGraphicItemCmdBoss{0x1E28C};
inline constexpr ClassID kRegisterScrapItemCmdBoss{0x1E28D};
inline constexpr ClassID kUnregisterScrapItemCmdBoss{0x1E28E};
inline constexpr ClassID kPageItemCreateMetaDataCmdBoss{0x1E28F};

inline constexpr ServiceID kNewPISignalService{0x2C01};
