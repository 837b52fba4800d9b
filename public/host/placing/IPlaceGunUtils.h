#pragma once

#include "host/database/UIDList.h"
#include "host/placing/PlacingIDs.h"

class IScript;

/// Keeps the place gun, which holds the content that is loaded for placing, in step with the layout.
class IPlaceGunUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPLACEGUNUTILS;

    /// The items have been given parents, so the place gun must not offer them any more.
    virtual void ItemsAddedToHierarchy(const UIDList& items) = 0;

    virtual void ItemPlaced(const UIDRef& item) = 0;

    /// A frame has been made for an item of the place gun.
    virtual void FramePlaced(const UIDRef& frame) = 0;

    /// Whether the place gun of the item's document has it loaded or in hand.
    virtual bool IsLoadedItem(const UIDRef& item) const = 0;
    /// Whether that holds for one of its ancestors.
    virtual bool IsInsideLoadedItem(const UIDRef& item) const = 0;
    bool IsHeldByPlaceGun(const UIDRef& item) const { return IsLoadedItem(item) || IsInsideLoadedItem(item); }

    /// The script object of a document's place gun.
    virtual InterfacePtr<IScript> QueryPlaceGunObject(IScript* document) const = 0;
};
