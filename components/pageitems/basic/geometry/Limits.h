#pragma once

#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"

/// `kTooLargeError` when `bounds` reach more than 32767 points beyond an edge of `limit`.
ErrorCode CheckRange(const VoRect& bounds, const VoRect& limit);

/// Holds the item's stroke bounds under `matrix` to `limit`: `kOutOfBoundsError` when they leave it, or the result of
/// `CheckRange` when they need only touch it.
ErrorCode CheckLimit(const IGeometry& item, const VoMatrix& matrix, BoundsCheck mode, const VoRect& limit);

/// The same, for a caller that has the item's stroke bounds in its inner coordinates at hand.
ErrorCode CheckLimit(const IGeometry& item, const VoRect& innerBounds, const VoMatrix& matrix, BoundsCheck mode,
                     const VoRect& limit);
