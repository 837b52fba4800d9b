#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_ILOCKPOSITION{0x2C19};
inline constexpr VoIID IID_IITEMLOCKDATA{0x2C50};
inline constexpr VoIID IID_IITEMLOCK_CHANGE{0x2C51};     ///< Protocol: the lock flags of items or stories changed.
inline constexpr VoIID IID_IDONOTIFYDATA{0x2C52};        ///< An IBoolData: false silences the command.
inline constexpr VoIID IID_IREDRAWDATA{0x2C53};          ///< An IBoolData: false redraws no view.
inline constexpr VoIID IID_IINCLUDEINLINESDATA{0x2C54};  ///< An IBoolData: lock a story's inline items too.
inline constexpr VoIID IID_IFORCEREDRAWDATA{0x2CAA};     ///< An IBoolData: redraw unchanged items too.
inline constexpr VoIID IID_IPAGEITEMLOCKFACADE{0x2C70};
inline constexpr VoIID IID_IPAGEITEMVISIBILITYFACADE{0x2C5F};
inline constexpr VoIID IID_IPAGEITEMNAMEFACADE{0x1E291};
inline constexpr VoIID IID_IDRAWOPTIONOVERRIDES{0x2C49};
inline constexpr VoIID IID_ISETDRAWOPTIONOVERRIDECMDDATA{0x2C42};
inline constexpr VoIID IID_IGFXLAYOUTATTRIBUTEOPTIONS{0x2C9D};

inline constexpr ClassID kSetLockPositionCmdBoss{0x2C21};
inline constexpr ClassID kSetItemLockDataCmdBoss{0x2C22};
inline constexpr ClassID kSetVisibleDataCmdBoss{0x2C24};
inline constexpr ClassID kSetPageItemNameCmdBoss{0x2C7E};
inline constexpr ClassID kSetDrawOptionOverrideCmdBoss{0x2C32};
inline constexpr ClassID kLockedItemsListenerBoss{0x1E292};
inline constexpr ClassID kHiddenItemsListenerBoss{0x1E293};
inline constexpr ClassID kPageItemOverrideListenerBoss{0x1E294};
inline constexpr ClassID kPageItemScriptListenerBoss{0x1E295};
inline constexpr ClassID kVisibilityDrawEventBoss{0x1E296};
