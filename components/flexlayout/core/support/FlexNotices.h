#pragma once

#include <string_view>
#include "host/session/IFlexLayoutToastUtils.h"
#include "host/session/UsageEvent.h"

// What flexible layout tells the user, the panels and the usage log.

/// Nothing in a host without the toast utility.
void ShowConflictToast(FlexConflict conflict);

/// Tells the session's observers that flex settings have changed.
void BroadcastFlexSettingsChange();

/// What gave way in a conflict.
enum class ConflictLevel { kWrap, kParent, kChildren };

void LogFlexConflictEvent(std::string_view value, ConflictLevel level);

// What scripts did.
void LogFlexCreationEvent();
void LogFlexOptionsEvent(std::string_view label);
void LogFlexAutoDetectEvent(bool isOn);

/// Not yet logged, so that the caller can add to it.
UsageEvent FlexOnCanvasEvent(std::string_view value, int32_t count);
