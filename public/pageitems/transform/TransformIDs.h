/*
 * Gives the interfaces, command classes and other identifiers of page item transformation their
 * numbers, each as a constant of its own ID type. A number is unique only within its type: 0x2C27
 * is both `IID_ITRANSLATECMDDATA` and `kSetVoMatrixCmdBoss`, and the type alone keeps the two
 * apart.
 */
#pragma once

#include "host/automation/AutomationIDs.h"
#include "host/database/InvalHandler.h"

inline constexpr VoIID IID_ITRANSFORMFACADE{0x2C59};
inline constexpr VoIID IID_ITRANSFORMUPDATEUTILS{0x2C36};
inline constexpr VoIID IID_ITRANSFORMCMDDATA{0x2C28};
inline constexpr VoIID IID_ITRANSLATECMDDATA{0x2C27};
inline constexpr VoIID IID_IMOVERELATIVECMDDATA{0x2C10};
inline constexpr VoIID IID_IMOVEPOINTCMDDATA{0x1E282};
inline constexpr VoIID IID_IVOMATRIXLISTDATA{0x2C16};
inline constexpr VoIID IID_ISCALEOBJECT{0x2C3C};
inline constexpr VoIID IID_ISCALEOBJECTCMDDATA{0x2C3D};
inline constexpr VoIID IID_ITRANSFORMATTRSOPTIONSDATA{0x1E283};

inline constexpr ClassID kTransformPageItemsCmdBoss{0x2C44};
inline constexpr ClassID kTranslatePageItemsCmdBoss{0x1E284};
inline constexpr ClassID kMoveRelativeCmdBoss{0x2C03};
inline constexpr ClassID kMoveAbsoluteCmdBoss{0x2C04};
inline constexpr ClassID kSetVoMatrixCmdBoss{0x2C27};
inline constexpr ClassID kRedefineScalingCmdBoss{0x2C45};
inline constexpr ClassID kTransformAgainSentinelCmdBoss{0x2CAF};
inline constexpr ClassID kTransformAgainDocResponderBoss{0x1E285};
inline constexpr ClassID kTransformAttrsOptionsDataBoss{0x1E286};

/* Both are 0x2C01 without a clash, since a category and a handler ID are different types. */
inline constexpr UserActionCategory kTransformActionCategory{0x2C01};
inline constexpr InvalHandlerID kTransformAgainHandlerID{0x2C01};
