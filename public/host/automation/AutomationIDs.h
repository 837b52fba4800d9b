#pragma once

#include "host/scripting/ScriptingIDs.h"

using UserActionCategory = IDType<struct UserActionCategoryTag>;

inline constexpr VoIID IID_IRECORDEDTRANSFORMACTIONS{0x1612C};
inline constexpr VoIID IID_IRECORDEDACTION{0x16126};  ///< IRecordedAction: one user action, ready to be replayed.
/// IAutomationTargetUtils: records the target of an event.
inline constexpr VoIID IID_IAUTOMATIONTARGETUTILS{0x16136};
inline constexpr VoIID IID_IAUTOMATIONMANAGER{0x7001F};  ///< IAutomationManager: switches recording on and off.

inline constexpr ClassID kRecordedActionBoss{0x70141};

inline constexpr RequestTag kSelectCopiesRequestTag{0x1645B};  ///< Ends an action that worked on copies.
