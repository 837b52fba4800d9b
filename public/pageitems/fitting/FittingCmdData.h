#pragma once

#include "host/commands/CommandData.h"
#include "pageitems/fitting/FittingIDs.h"
#include "pageitems/fitting/FrameFittingOptions.h"

/// On `kSetFittingOptionsCmdBoss`, whose items are frames, object styles, or one workspace for its defaults.
using ISetFittingOptionsCmdData = IValueData<FrameFittingOptions, IID_ISETFITTINGOPTIONSCMDDATA>;

struct ContentAlignment {
    ReferencePoint referencePoint = ReferencePoint::kTopLeft;  ///< One off the grid moves nothing.
    VoRect cropAmounts{};                                      ///< Never mixed.
};

/// On `kAlignContentInFrameCmdBoss`, whose items are the content, not the frames.
using IAlignContentInFrameCmdData = IValueData<ContentAlignment, IID_IALIGNCONTENTINFRAMECMDDATA>;
