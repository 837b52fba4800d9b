#pragma once

#include "host/database/UIDList.h"
#include "host/placing/PlacingIDs.h"
#include "host/values/ErrorCode.h"

enum class StepDirection : int32_t { kBack = 0, kForward = 1 };

/// On a document: the items that are loaded for placing. They form a ring, which begins with the current item.
class IPlaceGun : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPLACEGUN;

    virtual UIDList GetLoadedItems() const = 0;
    virtual bool IsLoaded(UID item) const = 0;
    /// The next to be placed; none while the gun is empty.
    UID GetCurrentItem() const { return GetLoadedItems()[0]; }

    /// An item that a tool has taken off the ring and not yet put down, or none.
    virtual UID GetItemInHand() const = 0;
    virtual void SetItemInHand(UID item) = 0;

    /// The item goes to the end of the ring, unless it is loaded already.
    virtual void Load(UID item) = 0;
    /// The items live on. Those that the gun does not hold are passed over.
    virtual void Unload(const UIDList& items) = 0;
    virtual void Step(StepDirection direction) = 0;
};

/// Undoable changes to the place gun of a document. Each fails while that gun is empty.
class IPlaceGunCmdUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPLACEGUNCMDUTILS;

    virtual ErrorCode Step(IDataBase* document, StepDirection direction) const = 0;
    /// Unloads the current item and deletes it.
    virtual ErrorCode RemoveCurrentItem(IDataBase* document) const = 0;
};
