#include "host/document/IDocument.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/text/IStandOffData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/placing/GraphicFrames.h"
#include "pageitems/basic/placing/PlaceCmd.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"

namespace {

VoRect FrameBounds(VoRect itemBounds, const std::vector<VoPoint>& points) {
    if (points.size() == 1) return itemBounds.MoveRel(points[0]);
    Verify(points.size() == 2, "More than 2 points in point list?");
    // Not normalised: the corners count as they come.
    return VoRect::FromCorners(points[0], points[1]);
}

bool WrapsAroundPlacedGraphics(IDataBase* database) {
    const auto wrap = QueryPreferences<IStandOffData>(database);
    return wrap && wrap->GetContourKind() == ContourKind::kPlacedGraphic;
}

void ApplyPlaceGunStyle(const UIDRef& frame) {
    const auto styles = QuerySessionPreferences<IStyleGroupManager>();
    const UID style = styles ? styles->FindByName(VoString::FromUTF8("Place Gun Frame")) : kInvalidUID;
    const Utils<Facade::IObjectStylesFacade> facade;
    if (!style || !facade) return;

    // The style is the session's, so its UID would mean nothing in the frame's document.
    const auto applied = Query<IUIDData>(frame, IID_IOBJECTSTYLEUIDDATA);
    const UIDRef ownStyle = applied ? applied->Get() : UIDRef();
    facade->ApplyObjectStyle(frame, Query<IWorkspace>(styles), style, {}, false);
    if (applied) applied->Set(ownStyle);
}

/// Makes a graphic frame, and puts an item into its left-top corner.
class PlaceGraphicFrameCmd final : public PlaceCmd {
public:
    explicit PlaceGraphicFrameCmd(IVoUnknown* boss) : PlaceCmd(boss, Undoability::kAutoUndo) {}

private:
    ErrorCode Place(const UIDRef& item) override {
        const auto& points = Request().GetPoints();
        if (!Verify(points && !points->empty(), "nil points list in PlaceGraphicFrameCmd?")) return kFailure;
        const auto transform = Query<ITransform>(item);
        if (!transform) return kFailure;

        const VoRect itemBounds = ClippedBounds(item, transform->GetInnerToParentMatrix());
        const UIDRef frame = CreateGraphicFrame(Destination(), FrameBounds(itemBounds, *points),
                                                !WrapsAroundPlacedGraphics(item.database));
        if (!frame) {
            SetItemList(UIDRef());
            return kSuccess;
        }

        const bool isForPlaceGun = Request().GetSecondFlag();
        transform->TranslateItem(Query<IGeometry>(frame)->GetPathBoundingBox().LeftTop() - itemBounds.LeftTop());
        if (isForPlaceGun) ApplyPlaceGunStyle(frame);
        if (const ErrorCode error = Reparent(item, frame)) return error;
        Query<IGraphicFrameData>(frame)->SetGraphicFrame(true);
        SetItemList(frame);

        if (isForPlaceGun) {
            Utils<IPlaceGunUtils>()->ItemPlaced(item);
            Utils<IPlaceGunUtils>()->FramePlaced(frame);
        }
        return kSuccess;
    }

    void DoNotify() override { BroadcastFrom(Destination(), *this, kNewPageItemCmdBoss, IID_IHIERARCHY_CHANGE); }
    VoString CreateName() const override { return "Add New Graphic Frame"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(PlaceGraphicFrameCmd, kPlaceGraphicFrameCmdImpl);
