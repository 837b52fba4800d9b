#pragma once

#include "host/commands/CommandData.h"
#include "host/text/TextIDs.h"

// The commands that set story options take stories as their items, and broadcast on `IID_ISTORYOPTIONS`.
// `kSetStoryOptionValueCmdBoss` has its value in an `IRealData`, and the others theirs in an `IBoolData`.

enum class FrameFlow : int32_t { kLeftToRight = 2, kRightToLeft = 3 };

/// On `kSetStoryDirectionCmdBoss`, whose `IBoolData` is true for right to left: the direction that the frames take.
using IStoryDirectionData = IValueData<FrameFlow, IID_ISTORYDIRECTIONDATA>;
