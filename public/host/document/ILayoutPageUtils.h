#pragma once

#include "host/document/DocumentIDs.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/InterfacePtr.h"

class IHierarchy;
class ISpread;

struct PageSizeLimits {
    int32_t minWidth;
    int32_t maxWidth;
    int32_t minHeight;
    int32_t maxHeight;
};

/// Where things lie among the pages.
class ILayoutPageUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTPAGEUTILS;

    /// The page that holds most of `area`, the first among equals; the spread itself when `area` touches no page.
    /// `space` is the pasteboard's or the spread's.
    virtual UID GetPageUnder(const ISpread* spread, const VoRect& area,
                             const Transform::CoordinateSpace& space) const = 0;

    /// The same for the bounds of an item. None for nil, and for an item on no spread.
    virtual UID GetItemPageUID(const IHierarchy* item) const = 0;

    /// The nearest of the item's ancestors that carries `iid`; nil when none does, and for nil.
    virtual InterfacePtr<IVoUnknown> QueryAncestorWith(const IHierarchy* item, VoIID iid) const = 0;

    virtual PageSizeLimits GetPageSizeLimits() const = 0;

    /// Says that a run of changes to the pages of a document is over, and its layout may be adjusted to them.
    virtual void EndLayoutEdit(IDataBase* database) const = 0;
};
