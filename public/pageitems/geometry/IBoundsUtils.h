#pragma once

#include "host/database/UIDList.h"
#include "host/geometry/VoRect.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"

/// Measures items for callers that lay them out. Results are in the inner coordinates of `parent`, or on the pasteboard
/// when that is nil. Bounds are stroke bounds; an empty list is reported, and has the default rectangle.
class IBoundsUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IBOUNDSUTILS;

    static constexpr VoReal kMinimumItemSize = 0.01;

    /// The least width and height that the item may be given: none for a line or a point, otherwise
    /// `kMinimumItemSize` or, with `withStroke`, twice its stroke weight.
    virtual VoPoint GetMinimumItemSize(const IVoUnknown* item, bool withStroke, const IVoUnknown* parent) const = 0;

    virtual VoRect GetItemsBoundsInParent(const UIDList& items, const IVoUnknown* parent) const = 0;

    /// The free room between the items, on the pasteboard. It grows from the centre of their union towards each item
    /// in turn, so the order of the list matters.
    virtual VoRect GetInnerBoundsOfItems(const UIDList& items) const = 0;
};
