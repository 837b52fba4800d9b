#pragma once

#include "flexlayout/core/pass/TransformAnalysis.h"
#include "host/database/UIDRef.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/geometry/IGeometryFacade.h"

class ITextFrameAutoSizeData;

/// The rectangle that the layout deals in: the stroke bounds on the pasteboard.
inline VoRect LayoutBoundsOf(const UIDRef& item) {
    return Utils<Facade::IGeometryFacade>()->GetItemBounds(item, Transform::CoordinateSpace::Pasteboard(),
                                                           Geometry::BoundsKind::kStroke);
}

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
