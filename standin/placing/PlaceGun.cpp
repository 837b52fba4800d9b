/*
 * Holds the loaded items as a ring without duplicates, and apart from it one item in hand, which
 * need not be in the ring. Unloading clears both.
 */
#include "host/placing/IPlaceGun.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PlaceGun final : public CVoUnknown<IPlaceGun> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetLoadedItems() const override { return UIDList(GetDataBase(this), ring_); }
    bool IsLoaded(UID item) const override { return std::ranges::find(ring_, item) != ring_.end(); }

    UID GetItemInHand() const override { return inHand_; }
    void SetItemInHand(UID item) override { Store(inHand_, item); }

    void Load(UID item) override {
        if (!item || IsLoaded(item)) return;
        // Comes before the ring changes, here as in Step.
        PreDirty();
        ring_.push_back(item);
    }

    void Unload(const UIDList& items) override {
        std::vector<UID> kept = ring_;
        // Works on a copy, so that `ring_` itself changes only through Store.
        std::erase_if(kept, [&](UID item) { return items.Contains(item); });
        Store(ring_, kept);
        if (items.Contains(inHand_)) SetItemInHand(kInvalidUID);
    }

    void Step(StepDirection direction) override {
        if (ring_.size() < 2) return;
        PreDirty();
        // Forward turns {A, B, C} into {B, C, A}, backward into {C, A, B}. The test above keeps an
        // empty ring from stepping past its ends.
        std::ranges::rotate(ring_, direction == StepDirection::kForward ? ring_.begin() + 1 : ring_.end() - 1);
    }

    void ReadWrite(IVoStream& stream) {
        // Ring first, then the item in hand: the order is the stored layout.
        stream.XferList(ring_, sizeof(UID), [&](UID& item) { stream.XferReference(item); });
        stream.XferReference(inHand_);
    }

private:
    std::vector<UID> ring_;
    UID inHand_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PlaceGun);
