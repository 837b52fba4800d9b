/*
 * Notes which items and frames were reported as added or placed, without touching the gun itself.
 */
#pragma once

#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"

/// Remembers what the place gun was told.
class PlaceGunRecorder final : public CVoUnknown<IPlaceGunUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// That of the running session.
    static PlaceGunRecorder& Get() { return static_cast<PlaceGunRecorder&>(*Utils<IPlaceGunUtils>()); }

    // Replaces the items of the call before, whereas the two vectors grow with each call and are
    // not emptied here.
    void ItemsAddedToHierarchy(const UIDList& items) override { lastAdded = items; }
    void ItemPlaced(const UIDRef& item) override { placedItems.push_back(item); }
    void FramePlaced(const UIDRef& frame) override { placedFrames.push_back(frame); }

    UIDList lastAdded;
    std::vector<UIDRef> placedItems;
    std::vector<UIDRef> placedFrames;
};
