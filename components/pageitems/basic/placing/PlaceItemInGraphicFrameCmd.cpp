#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/placing/PlaceCmd.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/geometry/IGeometryFacade.h"
#include "pageitems/hierarchy/HierarchyIDs.h"

namespace {

void MoveToLeftTop(const UIDRef& item, const UIDRef& frame) {
    const auto transform = Query<ITransform>(item);
    const auto geometry = Query<IGeometry>(frame);
    if (!transform || !geometry) return;
    const VoRect bounds = Utils<Facade::IGeometryFacade>()->GetItemBounds(item, Transform::CoordinateSpace::Parent(),
                                                                          Geometry::BoundsKind::kStroke);
    transform->TranslateItem(geometry->GetStrokeBoundingBox().LeftTop() - bounds.LeftTop());
}

/// Puts an item into the left-top corner of a frame that exists.
class PlaceItemInGraphicFrameCmd final : public PlaceCmd {
public:
    using PlaceCmd::PlaceCmd;

private:
    ErrorCode Place(const UIDRef& item) override {
        if (const ErrorCode error = Reparent(item, Destination())) return error;
        Utils<IPlaceGunUtils>()->ItemPlaced(item);
        if (Has<IGraphicFrameData>(Destination())) MoveToLeftTop(item, Destination());
        SetItemList(item);
        return kSuccess;
    }

    void DoNotify() override {
        BroadcastFrom(Destination(), *this, kNewPageItemCmdBoss, IID_IHIERARCHY_CHANGE);
        BroadcastIn(Destination().database, *this, kAddToHierarchyCmdBoss, IID_IHIERARCHY_CHANGE);
    }

    VoString CreateName() const override { return "Add New Item"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(PlaceItemInGraphicFrameCmd, kPlaceItemInGraphicFrameCmdImpl);
