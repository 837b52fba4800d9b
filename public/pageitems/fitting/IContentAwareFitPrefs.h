#pragma once

#include "host/commands/CommandData.h"
#include "pageitems/fitting/FittingIDs.h"

/// On the session's workspace, where the host can analyse images: whether fitting is content-aware by default. Change
/// it with `kContentAwareFitAsDefaultPrefCmdBoss`, whose `IBoolData` holds the new value.
using IContentAwareFitPrefs = IValueData<bool, IID_ICONTENTAWAREFITPREFS>;
