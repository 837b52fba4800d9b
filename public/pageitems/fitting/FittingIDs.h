#pragma once

#include "host/automation/AutomationIDs.h"
#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IFRAMECONTENTUTILS{0x2C32};
inline constexpr VoIID IID_IFRAMECONTENTFACADE{0x2C56};
inline constexpr VoIID IID_ISETFITTINGOPTIONSCMDDATA{0x2C0B};
inline constexpr VoIID IID_IALIGNCONTENTINFRAMECMDDATA{0x2C18};
/// An IBoolData: fill the frame instead of fitting into it.
inline constexpr VoIID IID_IFILLPROPORTIONALLYDATA{0x2C43};
inline constexpr VoIID IID_IFITTINGOPTIONS_CHANGE{0x2C34};  ///< Protocol: stored fitting options changed.
inline constexpr VoIID IID_ICLIPSETTINGS{0x8802};
inline constexpr VoIID IID_ISETCLIPVALUESCMDDATA{0x8803};
inline constexpr VoIID IID_IPRIVATECONTENTAWAREFITMANAGER{0x2CA1};
/// IContentAwareFitPrefs: whether content-aware fitting is the default.
inline constexpr VoIID IID_ICONTENTAWAREFITPREFS{0x1B926};

inline constexpr ClassID kFitContentToFrameCmdBoss{0x2C2A};
inline constexpr ClassID kFitContentPropCmdBoss{0x2C2B};
inline constexpr ClassID kCenterContentInFrameCmdBoss{0x2C2C};
inline constexpr ClassID kAlignContentInFrameCmdBoss{0x2C2D};
inline constexpr ClassID kSetGraphicFrameDataCmdBoss{0x2C33};
inline constexpr ClassID kSetFittingOptionsCmdBoss{0x2C35};
inline constexpr ClassID kContentAwareFitAsDefaultPrefCmdBoss{0x1B984};
/// Fits the content of its frames by what the pictures show. Its `IBoolData` tells the user's own wish from a default.
inline constexpr ClassID kContentAwareFitCmdBoss{0x1B985};
inline constexpr ClassID kSetClipValuesCmdBoss{0x1E29D};
inline constexpr ClassID kClipConversionProviderBoss{0x1E29E};

inline constexpr UserActionCategory kFittingActionCategory{0x2C05};

/// The ID under which the clip formats before 2.1 stored an image's settings.
inline constexpr ImplementationID kOldClipSettingsImpl{0x8813};
