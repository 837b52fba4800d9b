#pragma once

#include <optional>
#include <vector>

#include "host/database/UIDRef.h"
#include "host/geometry/VoPoint.h"
#include "pageitems/creation/CreationIDs.h"

/// What the three place commands put where. Each fails, and changes nothing, without an item to place.
///
/// - `kPlacePICmdBoss` appends the item to the parent, and moves its left-top corner to one point or gives it the
///   rectangle between two. It leaves the item in its item list.
/// - `kPlaceGraphicFrameCmdBoss` makes a frame under the parent, from the item's own bounds moved by one point or
///   from two corners, and puts the item into its left-top corner. It leaves the frame in its item list.
/// - `kPlaceItemInGraphicFrameCmdBoss` does the latter with a frame that exists, and takes no points. It leaves the
///   item in its item list.
class IPlacePIData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPLACEPIDATA;

    /// In pasteboard coordinates.
    using Points = std::optional<std::vector<VoPoint>>;

    virtual void Set(const UIDRef& item, Points points, bool fromPlaceGun, bool secondFlag = false) = 0;

    /// The parent or the frame.
    virtual const UIDRef& GetItem() const = 0;
    /// The current item of the place gun, or else the first of the command's list. Having none is reported.
    virtual UID GetItemToPlace() const = 0;
    virtual const Points& GetPoints() const = 0;
    /// True at first.
    virtual bool GetFromPlaceGun() const = 0;
    /// Whether a new frame is the place gun's: it takes the style "Place Gun Frame", and the gun hears of it.
    virtual bool GetSecondFlag() const = 0;
};
