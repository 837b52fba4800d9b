#pragma once

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/VoRect.h"

/// Which spread layer of a document layer: the one for its items or the one for its guides.
enum class LayerContent : int32_t { kItems = 0, kGuides = 1 };

/// Pages that lie side by side, and the root of a hierarchy. Child 0 holds the pages; then come a guide layer and a
/// content layer for each document layer, from back to front. The spread's `IGeometry` is its pasteboard.
class ISpread : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISPREAD;

    /// What `GetItemsOnPage` lists besides the items that touch the page.
    struct ItemScope {
        bool page = false;        ///< The page itself, first.
        bool pasteboard = false;  ///< Items that touch no page, and lie nearest to this one.
    };

    virtual int32_t GetNumPages() const = 0;

    /// None outside the list.
    virtual UID GetNthPageUID(int32_t index) const = 0;

    /// -1 for a page of another spread.
    virtual int32_t GetPageIndex(UID page) const = 0;
    virtual UIDList GetPages() const = 0;

    /// The union of the pages.
    virtual VoRect GetPagesBounds(const Transform::CoordinateSpace& space) const = 0;

    /// The top-left corner of the pages, in pasteboard coordinates.
    virtual VoPoint GetOrigin() const = 0;

    /// None for a layer that the document does not have.
    virtual UID GetSpreadLayerUID(UID documentLayer, LayerContent content = LayerContent::kItems) const = 0;

    /// The top-level items and guides of a page, from back to front. One that touches several pages belongs to that
    /// which holds most of it.
    virtual UIDList GetItemsOnPage(int32_t pageIndex, ItemScope scope) const = 0;
};
