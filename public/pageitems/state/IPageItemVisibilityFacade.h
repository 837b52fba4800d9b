#pragma once

#include "host/database/UIDList.h"
#include "host/values/ErrorCode.h"
#include "pageitems/state/StateIDs.h"

namespace Facade {

/// Hides and shows items, and tells which are hidden.
class IPageItemVisibilityFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMVISIBILITYFACADE;

    /// Whether the item, or some listed item, can be hidden and is not vetoed.
    virtual bool CanChangeVisibility(const UIDRef& item) const = 0;
    virtual bool CanChangeVisibility(const UIDList& items) const = 0;

    /// The item's own setting; true for one that cannot be hidden.
    virtual bool IsVisible(const UIDRef& item) const = 0;

    /// Whether the item or one of its logical ancestors is hidden. All of no items are.
    virtual bool IsHiddenInHierarchy(const UIDRef& item) const = 0;
    virtual bool IsAnyHiddenInHierarchy(const UIDList& items) const = 0;
    virtual bool AreAllHiddenInHierarchy(const UIDList& items) const = 0;

    virtual bool HasHiddenItems(const UIDRef& spread) const = 0;

    /// Vetoed items are left out. Descendants keep their own settings.
    virtual ErrorCode ShowItems(const UIDList& items) const = 0;
    virtual ErrorCode HideItems(const UIDList& items) const = 0;
    virtual ErrorCode ShowHiddenItems(const UIDRef& spread) const = 0;

    /// In the order in which they were hidden; empty for what is no spread.
    virtual UIDList GetHiddenItems(const UIDRef& spread) const = 0;

    /// False only for an item on a master spread whose items are not shown.
    virtual bool IsOnShownLayer(const UIDRef& item) const = 0;
};

}  // namespace Facade
