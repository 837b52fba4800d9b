#include "host/commands/CmdUtils.h"
#include "host/document/DocumentIDs.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPointListData.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/placing/PlaceCmd.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "pageitems/resize/ISetBoundingBoxCmdData.h"
#include "pageitems/transform/TransformIDs.h"

namespace {

/// While this lives, observers can tell that what they hear comes from placing an item.
class [[nodiscard]] PlacingNotice {
public:
    PlacingNotice() { flag_->Set(true); }
    PlacingNotice(const PlacingNotice&) = delete;
    ~PlacingNotice() { flag_->Set(false); }

private:
    const InterfacePtr<IBoolData> flag_ = QuerySession<IBoolData>(IID_IPLACEITEMNOTIFYING);
};

InterfacePtr<ICommand> MoveCommand(const UIDRef& item, VoPoint to) {
    return NewCommand(kMoveAbsoluteCmdBoss, item).Set<IPointListData>(std::vector{to}).Get();
}

/// Keeps the item's inner left-top corner, and puts the opposite one `size` away from it on the pasteboard.
InterfacePtr<ICommand> ResizeCommand(const UIDRef& item, VoPoint size) {
    const auto geometry = Query<IGeometry>(item);
    if (!geometry) return nullptr;
    const VoPoint leftTop = geometry->GetStrokeBoundingBox().LeftTop();
    const VoPoint rightBottom = leftTop + InnerToPasteboardMatrix(geometry).Inverse().TransformOffset(size);

    NewCommand resize(kSetBoundingBoxCmdBoss, item);
    resize.Set<ISetBoundingBoxCmdData>(std::vector{VoRect::FromCorners(leftTop, rightBottom)},
                                       Transform::CoordinateSpace::Inner(), Geometry::BoundsKind::kStroke);
    const auto hierarchy = Query<IHierarchy>(item);
    if (hierarchy->GetParentUID() != hierarchy->GetRootUID()) resize.Set<IBoundsData>(BoundsCheck::kDefault);
    return resize.Get();
}

ErrorCode Position(const UIDRef& item, const std::vector<VoPoint>& points) {
    const auto addSteps = [&](ICompoundCmdData& steps) {
        if (!Verify(points.size() == 1 || points.size() == 2, "Not the expected points list")) return;
        const VoRect area = VoRect::Spanning(points.front(), points.back());
        steps.Append(MoveCommand(item, area.LeftTop()));
        if (points.size() == 2) steps.Append(ResizeCommand(item, area.Dimensions()));
    };
    return NewCommand(kCompoundCmdBoss).With<ICompoundCmdData>(addSteps).Process();
}

/// Puts an item under a new parent, at a point or into the rectangle between two.
class PlacePICmd final : public PlaceCmd {
public:
    using PlaceCmd::PlaceCmd;

private:
    ErrorCode Place(const UIDRef& item) override {
        const auto& points = Request().GetPoints();
        if (!Verify(points, "Not the expected points list")) return kFailure;
        if (const UIDRef oldParent = GetParentRef(item)) {
            Verify(GetClass(oldParent) == kSpreadLayerBoss, "::GetClass(placedItemHier) == kSpreadLayerBoss");
        }
        if (const ErrorCode error = Reparent(item, Destination())) return error;
        if (!Request().GetFromPlaceGun()) Utils<IPlaceGunUtils>()->ItemPlaced(item);
        const ErrorCode result = Position(item, *points);
        SetItemList(item);
        return result;
    }

    void DoNotify() override {
        const PlacingNotice placing;
        const UIDRef& parent = Destination();
        if (Has<ISubject>(parent) && Verify(Has<IHierarchy>(parent), "hierarchy") && GetParentRef(parent)) {
            BroadcastFrom(parent, *this, kNewPageItemCmdBoss, IID_IHIERARCHY_CHANGE);
        }
        BroadcastIn(parent.database, *this, kAddToHierarchyCmdBoss, IID_IHIERARCHY_CHANGE);
    }

    VoString CreateName() const override { return "Place Item"; }
    void SetUpTarget() override { SetTarget(Destination().database); }
};

}  // namespace

DEFINE_IMPLEMENTATION(PlacePICmd, kPlacePICmdImpl);
