/*
 * Answers which view and which spreads a path selection works with. GetSpreadsNear gives nothing
 * without layout control data, the master spread alone when the view shows one, and otherwise the
 * document's spreads, nearest to the area first.
 */
#include "selection/PathSelectionModeUtils.h"

#include <cmath>

#include "host/document/ISpreadList.h"
#include "host/drawing/LayoutView.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/Spaces.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// 0 when they touch.
VoReal Gap(const VoRect& a, const VoRect& b) {
    // On each axis the 0.0 wins when the rectangles overlap there; gaps of 3 across and 4 down
    // give 5.
    return std::hypot(std::max({a.left - b.right, b.left - a.right, 0.0}),
                      std::max({a.top - b.bottom, b.top - a.bottom, 0.0}));
}

}  // namespace

// A window of this host is nothing but its view.
InterfacePtr<IVoUnknown> PathSelectionModeUtils::QueryLayoutView(const IVoUnknown* presentation) const {
    return Query<IVoUnknown>(presentation, IID_ICONTROLVIEW);
}

UIDList PathSelectionModeUtils::GetSpreadsNear(const IVoUnknown* layout, const VoRect& area) const {
    const auto view = Query<ILayoutControlData>(layout);
    if (!view) return {};
    if (Has(view->GetSpreadRef(), IID_IMASTERSPREAD)) return view->GetSpreadRef();

    UIDList spreads = GetSpreads(view->GetDocument().database);
    // The sort is stable, so spreads at equal distance keep the order GetSpreads gave them.
    std::ranges::stable_sort(spreads.UIDs(), {}, [&](UID uid) {
        const auto spread = Query<IGeometry>(spreads.GetDataBase(), uid);
        return Gap(area, spread->GetPathBoundingBox(InnerToPasteboardMatrix(spread)));
    });
    return spreads;
}

DEFINE_HOST_IMPLEMENTATION(PathSelectionModeUtils);
