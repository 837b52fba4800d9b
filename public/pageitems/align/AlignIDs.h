#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IACTIONIDDATA{0x2C64};
inline constexpr VoIID IID_IALIGNKEYOBJECTDATA{0x2C06};  ///< An IUIDData: the key object.
inline constexpr VoIID IID_IDISTRIBUTESPACINGDATA{0x2C08};
inline constexpr VoIID IID_IDISTRIBUTEUSESPACINGDATA{0x2C09};
inline constexpr VoIID IID_IDISTRIBUTESPACEFLAGDATA{0x2C55};
inline constexpr VoIID IID_IDISTRIBUTEOFFSETDATA{0x2C57};
inline constexpr VoIID IID_IDISTRIBUTESPACEOFFSETDATA{0x2C58};  ///< The IDistributeOffsetData for spaces.

inline constexpr ClassID kAlignCmdBoss{0x2C2F};
inline constexpr ClassID kDistributeCmdBoss{0x2C30};
inline constexpr ClassID kSetAlignTypeCmdBoss{0x6518};
inline constexpr ClassID kSetDistributeOffsetCmdBoss{0x2CB1};
inline constexpr ClassID kSetDistributeOffsetStateCmdBoss{0x2CB2};
inline constexpr ClassID kAlignSettingsChange{0x2CFE};
