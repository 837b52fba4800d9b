#include "flexlayout/core/pass/FlexItems.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IHierarchy.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

InterfacePtr<ITextFrameAutoSizeData> QueryAutoSizingText(const UIDRef& item) {
    const auto frame = Query<IHierarchy>(item);
    if (!frame || frame->GetChildCount() == 0 || !Utils<IPageItemTypeUtils>()->IsTextFrame(item)) return nullptr;
    const auto text = Query<ITextFrameAutoSizeData>(frame->QueryChild(0));
    return text && text->GetAutoSizeKind() != AutoSizeKind::kOff ? text : nullptr;
}

bool IsAutoSizingTextFrame(const UIDRef& item) { return QueryAutoSizingText(item) != nullptr; }

ChildLayoutBounds::ChildLayoutBounds(const IHierarchy& container) : container_(GetUIDRef(&container)) {
    // Up the tree as the pasteboard's matrix is made: each item that has a matrix adds it, to the root.
    for (UIDRef item = container_; item.FindBoss(); item = GetParentRef(item)) {
        if (const auto transform = Query<ITransform>(item))
            outerMatrices_.push_back(transform->GetInnerToParentMatrix());
    }
}

VoRect ChildLayoutBounds::Of(const IHierarchy& child) const {
    const UIDRef item = GetUIDRef(&child);
    if (child.GetParentUID() != container_.uid || item.database != container_.database) return LayoutBoundsOf(item);
    const auto geometry = Query<IGeometry>(&child);
    if (!geometry) return LayoutBoundsOf(item);
    VoMatrix matrix;
    if (const auto transform = Query<ITransform>(&child)) matrix.PostConcat(transform->GetInnerToParentMatrix());
    for (const VoMatrix& outer : outerMatrices_) matrix.PostConcat(outer);
    return geometry->GetBoundingBox(Geometry::BoundsKind::kStroke,
                                    matrix * Transform::CoordinateSpace::Pasteboard().matrix);
}
