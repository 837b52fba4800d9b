/*
 * Draws a list of items into one snapshot for use as a thumbnail. The items are filtered and
 * sorted, their painted area on the spread fixes the region and the scale, and then they are drawn
 * one after another. The result is null when there is nothing to draw, no backdrop or no
 * workspace.
 */
#include <algorithm>

#include "host/commands/CommandData.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/IGeometry.h"
#include "host/items/Arranger.h"
#include "host/items/IHierarchy.h"
#include "host/items/IShape.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IActiveContext.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/geometry/IItemThumbnailFacade.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/queries/IPageItemUtils.h"

namespace {

constexpr VoReal kThumbnailSize = 256;
constexpr VoReal kDrawnSize = 255.25;
constexpr VoReal kMargin = 1;

/// The spread that an item lies on or, for an item in text, that its frame does.
InterfacePtr<IGeometry> QueryBackdrop(const UIDRef& item) {
    // An item in text is reached through the frame that holds it. Without such a frame the item's
    // own hierarchy serves, which `DrawThumbnail` has made sure exists.
    const auto frame = Utils<IPageItemTypeUtils>()->IsInlineOrInPlacedItem(item)
                           ? Utils<IPageItemUtils>()->QueryPlacedItemParentPageItem(item)
                           : nullptr;
    return Query<IGeometry>((frame ? frame : Query<IHierarchy>(item))->QueryRoot());
}

/// In spread coordinates.
VoRect PaintedArea(const UIDList& items, const VoRect& clip) {
    VoRect area;
    for (const auto& shape : ItemsWith<IShape>(items)) {
        // Clipping comes before the union, so parts that hang off the spread do not enlarge the
        // thumbnail's area.
        area.Union(Intersection(shape->GetPaintedBBox({}, Transform::CoordinateSpace::Spread()), clip));
    }
    return area;
}

DrawFlags PreferredFlags() {
    const auto context = QuerySession<IActiveContext>();
    const auto setting = context ? context->QuerySetting(IID_ITHUMBNAILPREFS, /*inherited=*/true) : nullptr;
    const auto showsEdges = Query<IBoolData>(setting, IID_ITHUMBNAILPREFS);
    return showsEdges && showsEdges->Get() ? DrawFlags::kFrameEdges : DrawFlags::kNone;
}

class ItemThumbnailFacade final : public CVoUnknown<Facade::IItemThumbnailFacade> {
public:
    using CVoUnknown::CVoUnknown;

    std::unique_ptr<SnapshotUtils> DrawThumbnail(const UIDList& items) const override {
        UIDList drawn = items.Where([](const UIDRef& item) { return Has<IHierarchy>(item); });
        if (drawn.IsEmpty()) return nullptr;
        // The snapshot is painted in list order, so items in front must come last to cover those
        // behind.
        Arranger::SortItemsBackToFront(drawn);

        const auto backdrop = QueryBackdrop(drawn.First());
        if (!backdrop) return nullptr;
        VoRect area = PaintedArea(drawn, backdrop->GetBoundingBox(Geometry::BoundsKind::kPath));
        // Must be tested before the margin is added, which would give even an empty area some
        // size.
        if (area.IsEmpty()) return nullptr;
        area.Inset(-kMargin, -kMargin);
        // A painted area of 1019 by 400 grows to 1021 by 402 and is scaled by 0.25. Including
        // `kThumbnailSize` in the maximum keeps small items from being enlarged.
        const VoReal scale = kDrawnSize / std::max({area.Width(), area.Height(), kThumbnailSize});

        if (!Verify(GetExecutionContextSession()->QueryWorkspace(), "workspace invalid")) return nullptr;
        auto snapshot = std::make_unique<SnapshotUtils>(
            items.GetDataBase(),
            SnapshotUtils::Settings{.area = area, .scale = {scale, scale}, .flags = PreferredFlags()});
        // On failure the snapshot is still returned, undrawn, so the caller has to look at its
        // status.
        if (snapshot->GetStatus() == kSuccess) {
            for (const UID item : drawn.UIDs()) snapshot->Draw(item);
        }
        return snapshot;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ItemThumbnailFacade, kItemThumbnailFacadeImpl);
