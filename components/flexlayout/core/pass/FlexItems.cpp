/*
 * Answers what a pass needs to know about items before it styles them: which text frames follow
 * their text in size, and where a container's children stand. `ChildReader` collects the
 * container's matrices and record once in its constructor, and each later read adds only the
 * child's own matrix. A child with another parent cannot use that shared data and is read on its
 * own.
 */
#include "flexlayout/core/pass/FlexItems.h"
#include "flexlayout/core/attributes/FlexContent.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/items/IHierarchy.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

InterfacePtr<ITextFrameAutoSizeData> QueryAutoSizingText(const IHierarchy& frame) {
    // The auto-size data is looked up on the frame's first child, so a frame without children has
    // none.
    if (frame.GetChildCount() == 0 || !Utils<IPageItemTypeUtils>()->IsTextFrame(&frame)) return nullptr;
    const auto text = Query<ITextFrameAutoSizeData>(frame.QueryChild(0));
    return text && text->GetAutoSizeKind() != AutoSizeKind::kOff ? text : nullptr;
}

InterfacePtr<ITextFrameAutoSizeData> QueryAutoSizingText(const UIDRef& item) {
    const auto frame = Query<IHierarchy>(item);
    return frame ? QueryAutoSizingText(*frame) : nullptr;
}

bool IsAutoSizingTextFrame(const UIDRef& item) { return QueryAutoSizingText(item) != nullptr; }

ChildReader::ChildReader(const IHierarchy& container) : container_(GetUIDRef(&container)) {
    // Up the tree as the pasteboard's matrix is made: each item that has a matrix adds it, to the root.
    for (UIDRef item = container_; item.FindBoss(); item = GetParentRef(item)) {
        if (const auto transform = Query<ITransform>(item))
            outerMatrices_.push_back(transform->GetInnerToParentMatrix());
    }
    // The direction is kept even when the attributes are disabled, but only enabled ones make this
    // a flex container.
    if (const auto attributes = Query<IFlexLayoutContainerAttributes>(&container)) {
        direction_ = attributes->GetAttributes().direction;
        isFlexContainer_ = attributes->IsEnabled();
    }
}

bool ChildReader::IsOwn(const IHierarchy& child) const {
    // A UID identifies an item only within its database, so both must match.
    return child.GetParentUID() == container_.uid && GetDataBase(&child) == container_.database;
}

bool ChildReader::IsFlexLayoutContent(const IHierarchy& child, const IFlexLayoutContentAttributes& content) const {
    if (!IsOwn(child)) return content.IsFlexLayoutContent();
    return isFlexContainer_ && IsSizableFlexChild(child);
}

bool ChildReader::ReadPlace(const IHierarchy& child, ItemReading& reading) const {
    const auto geometry = Query<IGeometry>(&child);
    // Returns before anything is written, so `reading` keeps its former content.
    if (!geometry) return false;
    if (!IsOwn(child)) {
        reading.bounds = LayoutBoundsOf(GetUIDRef(&child));
        reading.transform = AnalyzeTransform(&child);
        return true;
    }
    VoMatrix matrix;
    if (const auto transform = Query<ITransform>(&child)) {
        matrix.PostConcat(transform->GetInnerToParentMatrix());
        // Analysed before the outer matrices are added, or a turned ancestor would make the child
        // itself count as transformed.
        reading.transform = AnalyzeMatrix(matrix);
    } else {
        // Clears what an earlier child may have left in a reused reading.
        reading.transform = {};
    }
    // The order matters, as matrix products do not commute: the child's step first, then the
    // container's, then each ancestor's up to the root, and the pasteboard's last.
    for (const VoMatrix& outer : outerMatrices_) matrix.PostConcat(outer);
    reading.bounds = geometry->GetBoundingBox(Geometry::BoundsKind::kStroke,
                                              matrix * Transform::CoordinateSpace::Pasteboard().matrix);
    return true;
}
