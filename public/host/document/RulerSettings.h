#pragma once

#include "host/commands/CommandData.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/VoPoint.h"

enum class RulerOriginKind : int32_t { kSpread = 0, kPage = 1, kBinding = 2 };

/// On a workspace: what the rulers are measured from.
using ICoordinatePrefs = IValueData<RulerOriginKind, IID_ICOORDINATEPREFS>;

/// On a workspace: how far the user has dragged the rulers' zero from that origin.
using IRulerZeroPoint = IValueData<VoPoint, IID_IRULERZEROPOINT>;

/// On a spread: how many of its pages come before the binding. While it is negative, as at first, `ISpreadUtils` says.
using IBindingIndex = IValueData<int32_t, IID_IBINDINGINDEX>;
