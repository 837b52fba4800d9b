#pragma once

#include "host/database/UIDList.h"
#include "host/geometry/IBoundsData.h"
#include "host/values/ErrorCode.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"

class ITransform;

/// Tests the stroke bounds of items against a limit. The first item that fails gives the result: `kOutOfBoundsError`
/// when it leaves the limit, `kTooLargeError` when it touches the limit and reaches more than 32767 points beyond it.
/// Objects without geometry pass, and so do those without a transform to place them.
class IValidateGeometryUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVALIDATEGEOMETRYUTILS;

    /// Whether the items would still touch `limit` after a move by `offset`; both are in `space`.
    virtual ErrorCode ValidateMovedItems(const UIDList& items, VoPoint offset, const VoRect& limit,
                                         const Transform::CoordinateSpace& space) const = 0;

    /// The items where they are. `limit` is in the inner coordinates of `reference`, or on the pasteboard for nil.
    virtual ErrorCode ValidateItems(const UIDList& items, const VoRect& limit, const ITransform* reference,
                                    BoundsCheck mode) const = 0;
};
