#pragma once

#include <vector>
#include "flexlayout/core/pass/TransformAnalysis.h"
#include "host/database/UIDRef.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/geometry/IGeometryFacade.h"

class IFlexLayoutContentAttributes;
class IHierarchy;
class ITextFrameAutoSizeData;

/// The rectangle that the layout deals in: the stroke bounds on the pasteboard.
inline VoRect LayoutBoundsOf(const UIDRef& item) {
    return Utils<Facade::IGeometryFacade>()->GetItemBounds(item, Transform::CoordinateSpace::Pasteboard(),
                                                           Geometry::BoundsKind::kStroke);
}

/// What a pass reads of an item's place: its layout bounds, its own transform, and whether it is a text frame that
/// still follows its text in size.
struct ItemReading {
    VoRect bounds;
    TransformAnalysis transform;
    bool isAutoSizingText = false;
};

/// What the children of one container share: the container's record, and all of the walk up to the pasteboard but
/// their own step. The matrices of the container and its ancestors are read once, and applied to each child's in the
/// same order as `LayoutBoundsOf` applies them, so that the bounds are the same to the last bit. Styling the children
/// changes none of it, and a nested pass puts back what it changes.
class ChildReader {
public:
    explicit ChildReader(const IHierarchy& container);

    /// The container's direction when it has container attributes, enabled or not; else a row.
    FlexDirection Direction() const { return direction_; }

    /// Whether the content record of a child that is no flex container itself sizes it, as
    /// `IFlexLayoutContentAttributes::IsFlexLayoutContent` answers.
    bool IsFlexLayoutContent(const IHierarchy& child, const IFlexLayoutContentAttributes& content) const;

    /// Reads the child's layout bounds and transform, as `LayoutBoundsOf` and `AnalyzeTransform` give them; false for
    /// an item without geometry. For an item with another parent, their answers.
    bool ReadPlace(const IHierarchy& child, ItemReading& reading) const;

private:
    bool IsOwn(const IHierarchy& child) const;

    UIDRef container_;
    std::vector<VoMatrix> outerMatrices_;  ///< The container's inner-to-parent matrix first, then its ancestors'.
    FlexDirection direction_ = FlexDirection::kRow;
    bool isFlexContainer_ = false;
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
InterfacePtr<ITextFrameAutoSizeData> QueryAutoSizingText(const IHierarchy& item);
InterfacePtr<ITextFrameAutoSizeData> QueryAutoSizingText(const UIDRef& item);
bool IsAutoSizingTextFrame(const UIDRef& item);
