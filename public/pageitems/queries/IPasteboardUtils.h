#pragma once

#include "host/database/UIDList.h"
#include "host/document/ISpread.h"
#include "host/geometry/VoRect.h"
#include "pageitems/queries/QueryIDs.h"

class IHierarchy;
struct RequestContext;

/// Finds spreads, and measures stroke bounds. All coordinates are the pasteboard's, and `layout` is a layout view.
/// A query that finds nothing answers nil.
class IPasteboardUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPASTEBOARDUTILS;

    /// The first spread that reaches an x or y coordinate. A view of a master looks at that master only.
    virtual InterfacePtr<ISpread> QuerySpreadAtPointByCentre(const IVoUnknown* layout, VoReal coordinate,
                                                             bool isHorizontal) const = 0;
    /// The nearest spread, if it contains the point.
    virtual InterfacePtr<ISpread> QuerySpreadAtPoint(const IVoUnknown* layout, const VoPoint& point) const = 0;
    /// The spread as a script sees it: see `IPageItemScriptUtils::GetItemSpreadUID`.
    virtual InterfacePtr<ISpread> QueryItemSpread(const IHierarchy* item, const RequestContext& context,
                                                  bool compose) const = 0;
    /// The spread among the item's ancestors: none for a spread, or for an anchored item.
    virtual InterfacePtr<ISpread> QuerySpread(const IHierarchy* item) const = 0;
    /// Finding none is reported.
    virtual InterfacePtr<ISpread> QueryNearestSpread(const IVoUnknown* layout, const VoPoint& point) const = 0;

    /// `kEmptyRect` for an object without geometry.
    virtual VoRect GetItemBounds(const IVoUnknown* item) const = 0;
    /// The bounds of the item's spread. An item on none is reported, and gives `kEmptyRect`.
    virtual VoRect GetPasteboardBounds(const IHierarchy* item) const = 0;
    /// The same for the first item.
    virtual VoRect GetPasteboardBoundsOfList(const UIDList& items) const = 0;
};
