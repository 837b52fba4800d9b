#pragma once

#include "host/geometry/VoPoint.h"
#include "host/items/IItemContext.h"
#include "pageitems/hierarchy/HierarchyIDs.h"

class IHierarchy;

/// Finds the context that an item, or a point of the pasteboard, lies in. Each answers nil when there is none.
/// A point where the layout view hits no item has the context of the spread there, or else of the spread in view.
class IItemContextUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IITEMCONTEXTUTILS;

    /// The nearest around the item, never its own. From an item in text, the way leads through the text's frame.
    virtual InterfacePtr<IItemContext> QueryContext(const IHierarchy* item) const = 0;

    /// The nearest that would accept a drop, beginning with that of the item at the point.
    virtual InterfacePtr<IItemContext> QueryAcceptingContextAtPoint(const IVoUnknown* layout,
                                                                    const VoPoint& point) const = 0;
    /// The nearest around the item at the point.
    virtual InterfacePtr<IItemContext> QueryContextAtPoint(const IVoUnknown* layout, const VoPoint& point) const = 0;

    /// The value of this context, or of the nearest around it that has one.
    virtual InterfacePtr<IVoUnknown> GetContextValue(const IItemContext* context) const = 0;
};
