#include <algorithm>
#include "flexlayout/core/pass/TransformAnalysis.h"
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/geometry/IGeometry.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/paths/IPathOperationUtils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/ILayoutTarget.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"

namespace {

/// None when there is no layout selection.
std::optional<UIDList> SelectedItems() {
    const Utils<IActiveSelectionUtils> selection;
    const auto target = selection ? selection->QueryConcrete<ILayoutTarget>() : nullptr;
    if (!target) return std::nullopt;
    return target->GetItemList(StandOffFilter::kKeep, LockFilter::kKeep);
}

}  // namespace

IFlexLayoutUtils::InnerContentBounds FlexLayoutUtils::ComputeInnerContentBoundsInOuterStrokeSpace(
    const IVoUnknown* pageItem) const {
    Verify(pageItem, "FlexLayoutUtils::ComputeInnerContentBoundsInOuterStrokeSpace: pageItem is null");
    const auto geometry = Query<IGeometry>(pageItem);
    if (!geometry) return {};
    VoRect bounds = geometry->GetStrokeBoundingBox();
    const auto frame = Query<IGraphicFrameData>(pageItem);
    if (!frame) return {bounds, false};

    const auto [insets, stroke, extraInset] = Utils<IPathOperationUtils>()->GetFrameInsides(*frame);
    const VoReal allRound = extraInset + stroke.Outset();
    bounds.Inset(allRound, allRound);
    return {VoRect::FromCorners(bounds.LeftTop() + insets.LeftTop(), bounds.RightBottom() - insets.RightBottom()),
            true};
}

bool FlexLayoutUtils::IsInTransformedFlexContainer(const IVoUnknown* item) const {
    for (auto level = Query<IHierarchy>(item); level; level = level->QueryParent()) {
        if (QueryFlexContainer(level) && AnalyzeTransform(level).IsTransformed()) return true;
    }
    return false;
}

bool FlexLayoutUtils::SelectionHasTransformedFlexItem() const {
    const auto items = SelectedItems();
    return items && std::ranges::any_of(
                        *items, [&](const UIDRef& item) { return IsInTransformedFlexContainer(item.FindBoss()); });
}
