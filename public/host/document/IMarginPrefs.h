#pragma once

#include "host/commands/CommandData.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/VoRect.h"

/// On the session's workspace: the four insets that serve where there is no page with margins of its own.
using IMarginPrefs = IValueData<VoRect, IID_IMARGINPREFS>;
