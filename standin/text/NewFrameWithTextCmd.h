/*
 * Declares the boss of the command that makes a frame with text, and the interface that carries
 * its NewTextFrame value.
 */
#pragma once

#include "host/commands/CommandData.h"
#include "host/text/ITextUtils.h"
#include "objectmodel/BossTable.h"

// The command of `ITextUtils::CreateNewTextFrameCommand`.
inline constexpr ClassID kNewFrameWithTextCmdBoss = "NewFrameWithTextCmd"_class;
inline constexpr VoIID IID_INEWFRAMEWITHTEXTCMDDATA{HashName("INewFrameWithTextCmdData")};

using INewFrameWithTextCmdData = IValueData<NewTextFrame, IID_INEWFRAMEWITHTEXTCMDDATA>;
