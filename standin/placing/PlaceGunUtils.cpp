/*
 * Connects the place gun, which sits on the root object of a document, with the rest of the
 * program. Reports of added or placed items are recorded and then unload those items, so that they
 * are not offered again. Queries tell whether an item is loaded or lies inside one that is, and
 * the command utilities step the gun or delete its current item, each within a command sequence.
 */
#include "placing/PlaceGunUtils.h"

#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/placing/IPlaceGun.h"
#include "host/scripting/HostScriptIDs.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

// Null when the root carries no gun, which the callers here have to test.
InterfacePtr<IPlaceGun> QueryPlaceGun(IDataBase* database) { return Query<IPlaceGun>(GetRootRef(database)); }

void Unload(const UIDList& items) {
    if (const auto gun = QueryPlaceGun(items.GetDataBase())) gun->Unload(items);
}

class PlaceGunCmdUtils final : public CVoUnknown<IPlaceGunCmdUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode Step(IDataBase* document, StepDirection direction) const override {
        const auto gun = QueryPlaceGun(document);
        // Tested before the sequence opens, so a gun with nothing to step fails without starting
        // one.
        if (!gun || !gun->GetCurrentItem()) return kFailure;
        CmdUtils::SequenceContext sequence("Step Place Gun");
        gun->Step(direction);
        return sequence.End();
    }

    ErrorCode RemoveCurrentItem(IDataBase* document) const override {
        const auto gun = QueryPlaceGun(document);
        if (!gun || !gun->GetCurrentItem()) return kFailure;
        CmdUtils::SequenceContext sequence("Unload Place Gun");
        // Deletes the item from the document, rather than just taking it out of the gun.
        return sequence.End(NewCommand(kDeleteCmdBoss, UIDList(document, gun->GetCurrentItem())).Process());
    }
};

}  // namespace

void PlaceGunUtils::ItemsAddedToHierarchy(const UIDList& items) {
    lastAdded = items;
    Unload(items);
}

void PlaceGunUtils::ItemPlaced(const UIDRef& item) {
    placedItems.push_back(item);
    Unload(item);
}

bool PlaceGunUtils::IsLoadedItem(const UIDRef& item) const {
    const auto gun = QueryPlaceGun(item.database);
    // An item in hand may be missing from the ring, so both are asked. The test of `item` keeps an
    // invalid UID from matching an empty hand.
    return gun && item && (gun->IsLoaded(item.uid) || gun->GetItemInHand() == item.uid);
}

// Asked of every item that a script request names, so it looks up the gun once for all the ancestors.
bool PlaceGunUtils::IsInsideLoadedItem(const UIDRef& item) const {
    const auto gun = QueryPlaceGun(item.database);
    if (!gun) return false;
    const UID inHand = gun->GetItemInHand();
    // An empty gun holds nothing that an item could lie inside.
    if (!inHand && gun->GetLoadedItems().IsEmpty()) return false;
    // Starts at the parent, so a loaded item does not count as inside itself. The loop ends at the
    // first level without a parent, and as each level tested is valid, an empty hand cannot match
    // one.
    for (UIDRef level = GetParentRef(item); level; level = GetParentRef(level)) {
        if (gun->IsLoaded(level.uid) || level.uid == inHand) return true;
    }
    return false;
}

InterfacePtr<IScript> PlaceGunUtils::QueryPlaceGunObject(IScript* document) const {
    return Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(kPreferencesScriptObjectBoss, c_PlaceGun, document);
}

DEFINE_HOST_IMPLEMENTATION(PlaceGunUtils);
DEFINE_HOST_IMPLEMENTATION(PlaceGunCmdUtils);
