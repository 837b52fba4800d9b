#include "host/commands/ICommand.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/placing/IPlaceGun.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/creation/IPlacePIData.h"

namespace {

class PlacePIData final : public CVoUnknown<IPlacePIData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(const UIDRef& item, Points points, bool fromPlaceGun, bool secondFlag) override {
        item_ = item;
        points_ = std::move(points);
        fromPlaceGun_ = fromPlaceGun;
        secondFlag_ = secondFlag;
    }

    const UIDRef& GetItem() const override { return item_; }
    UID GetItemToPlace() const override { return fromPlaceGun_ ? LoadedItem() : ListedItem(); }
    const Points& GetPoints() const override { return points_; }
    bool GetFromPlaceGun() const override { return fromPlaceGun_; }
    bool GetSecondFlag() const override { return secondFlag_; }

private:
    UID LoadedItem() const {
        const auto gun = Query<IPlaceGun>(GetRootRef(item_.database));
        const UID item = gun ? gun->GetCurrentItem() : kInvalidUID;
        Verify(item, "No item in the place gun to place!?");
        return item;
    }

    UID ListedItem() const {
        const auto* command = Sibling<ICommand>();
        const UID item = command ? command->GetItemList()[0] : kInvalidUID;
        Verify(item, "No item in the item list to place!?");
        return item;
    }

    UIDRef item_;
    Points points_;
    bool fromPlaceGun_ = true;
    bool secondFlag_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(PlacePIData, kPlacePIDataImpl);
