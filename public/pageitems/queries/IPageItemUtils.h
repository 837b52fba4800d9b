#pragma once

#include <optional>

#include "host/database/UIDList.h"
#include "host/geometry/VoPoint.h"
#include "host/notify/ISubject.h"
#include "pageitems/queries/AnyItem.h"
#include "pageitems/queries/QueryIDs.h"

class IHierarchy;

enum class SpreadLayerFilter : int32_t { kAll = 0, kGuideLayers = 1, kOtherLayers = 2 };

/// Where text enters a frame and where it leaves, in the frame's inner coordinates.
struct OutlineTransitions {
    VoPoint entry;
    VoPoint exit;
};

/// Operations on page items that many commands and services share.
class IPageItemUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMUTILS;

    /// Each drops the cached child bounds of the chosen spread layers and of all that is on them. Nil does nothing.
    virtual void InvalidateBoundsListsOfDocument(AnyItem document, SpreadLayerFilter layers) const = 0;
    virtual void InvalidateBoundsListsOfSpread(AnyItem spread, SpreadLayerFilter layers) const = 0;

    /// Broadcasts on the root of the database, if there is one and it is a subject.
    virtual void NotifyDocumentModelChange(IDataBase* database, const Notification& notification,
                                           LazyData details = nullptr) const = 0;

    /// Two points on the outline, a little way in from the first and the last line. Nothing for a frame without text.
    virtual std::optional<OutlineTransitions> GetOutlineTransitionExtents(AnyItem frame) const = 0;

    /// Back to front, a parent before its children. Items outside the first item's tree end up last, in no set order.
    virtual void SortByHierarchyOrder(UIDList& items) const = 0;

    /// For a story, or an XML element that stands for one, its first frame (none without frames). For any other live
    /// object, that object.
    virtual UID GetOwningPageItemUID(IDataBase* database, UID uid) const = 0;

    /// Removes the items that a locked story or a locked frame holds. An item's own lock flag does not count.
    virtual void RemoveLockedItems(UIDList& items) const = 0;

    // The frames whose text holds an item. Each is nil for an anchor that no frame shows, and reports an item that is
    // not anchored.

    /// The outermost: a frame that is not inline itself.
    virtual InterfacePtr<IHierarchy> QueryInlineParentPageItem(AnyItem item) const = 0;
    /// The nearest, unless that is an inline path with text on it.
    virtual InterfacePtr<IHierarchy> QueryInlineImmediateParentPageItem(AnyItem item) const = 0;
    /// The outermost, through anchors and graphic cells alike.
    virtual InterfacePtr<IHierarchy> QueryPlacedItemParentPageItem(AnyItem item) const = 0;
};
