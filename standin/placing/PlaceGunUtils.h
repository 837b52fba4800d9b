/*
 * Declares the place-gun utilities that act on the gun as well as record: reports of added and
 * placed items also unload these from the gun of their document.
 */
#pragma once

#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"

/// Unloads whatever is placed, and remembers what it was told.
class PlaceGunUtils final : public CVoUnknown<IPlaceGunUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// That of the running session.
    static PlaceGunUtils& Get() { return static_cast<PlaceGunUtils&>(*Utils<IPlaceGunUtils>()); }

    void ItemsAddedToHierarchy(const UIDList& items) override;
    void ItemPlaced(const UIDRef& item) override;
    // Only records the frame; unlike the two reports above, it leaves the gun alone.
    void FramePlaced(const UIDRef& frame) override { placedFrames.push_back(frame); }

    bool IsLoadedItem(const UIDRef& item) const override;
    // Looks at the ancestors only, so for a loaded item itself ask IsLoadedItem.
    bool IsInsideLoadedItem(const UIDRef& item) const override;
    InterfacePtr<IScript> QueryPlaceGunObject(IScript* document) const override;

    UIDList lastAdded;
    std::vector<UIDRef> placedItems;
    std::vector<UIDRef> placedFrames;
};
