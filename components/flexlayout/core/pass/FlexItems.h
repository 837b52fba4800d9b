#pragma once

#include <vector>
#include "flexlayout/core/pass/TransformAnalysis.h"
#include "host/database/UIDRef.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/geometry/IGeometryFacade.h"

class IHierarchy;
class ITextFrameAutoSizeData;

/// The rectangle that the layout deals in: the stroke bounds on the pasteboard.
inline VoRect LayoutBoundsOf(const UIDRef& item) {
    return Utils<Facade::IGeometryFacade>()->GetItemBounds(item, Transform::CoordinateSpace::Pasteboard(),
                                                           Geometry::BoundsKind::kStroke);
}

/// The layout bounds of the children of one container, which share all of the walk up to the pasteboard but their own
/// step: the matrices of the container and its ancestors are read once, and applied to each child's in the same order
/// as `LayoutBoundsOf` applies them, so that the bounds are the same to the last bit.
class ChildLayoutBounds {
public:
    explicit ChildLayoutBounds(const IHierarchy& container);

    /// The child's, as `LayoutBoundsOf` gives them; for an item with another parent, its answer.
    VoRect Of(const IHierarchy& child) const;

private:
    UIDRef container_;
    std::vector<VoMatrix> outerMatrices_;  ///< The container's inner-to-parent matrix first, then its ancestors'.
};

inline bool RectsDiffer(const VoRect& a, const VoRect& b) {
    return !NearlyEqual(a.left, b.left) || !NearlyEqual(a.top, b.top) || !NearlyEqual(a.Width(), b.Width()) ||
           !NearlyEqual(a.Height(), b.Height());
}

/// Whether either side of a container's or a content's record has the mode.
template <class Record>
bool HasMode(const Record& record, FlexSizeMode mode) {
    return record.widthMode == mode || record.heightMode == mode;
}

template <class Record>
Record FixedInPlaceOf(FlexSizeMode mode, Record record) {
    if (record.heightMode == mode) record.heightMode = FlexSizeMode::kFixed;
    if (record.widthMode == mode) record.widthMode = FlexSizeMode::kFixed;
    return record;
}

/// The text of a frame that follows it in size; nil for any other item.
InterfacePtr<ITextFrameAutoSizeData> QueryAutoSizingText(const UIDRef& item);
bool IsAutoSizingTextFrame(const UIDRef& item);
