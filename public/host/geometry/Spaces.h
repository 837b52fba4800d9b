#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/TransformOrigin.h"
#include "host/geometry/TransformValue.h"
#include "host/geometry/VoPolygon4.h"

// The ways between an item's inner coordinates and the spaces around it. An item or ancestor is given by any of its
// interfaces, and a nil item gives the identity. An object without `ITransform` shares its parent's coordinates.

/// The item's own transform, or else that of its nearest ancestor that has one.
InterfacePtr<ITransform> QueryPageItemTransform(const IVoUnknown* item);

VoMatrix InnerToParentMatrix(const IVoUnknown* item);
VoMatrix InnerToPasteboardMatrix(const IVoUnknown* item);

/// For an item on no spread, to the pasteboard.
VoMatrix InnerToSpreadMatrix(const IVoUnknown* item);

/// To the inner coordinates of `ancestor`, which may in fact be any object; to the pasteboard for nil.
VoMatrix InnerToArbitraryParentMatrix(const IVoUnknown* item, const IVoUnknown* ancestor);

/// An item's page is the one of its spread that is nearest to the item's centre; without a page, the spread serves.
VoMatrix InnerToOuterMatrix(const Transform::CoordinateSpace& space, const IVoUnknown* item);

inline VoMatrix InnerToOuterMatrix(const Transform::CoordinateSpace& space, const UIDRef& item) {
    return InnerToOuterMatrix(space, item.FindBoss());
}

VoPoint TransformInnerPointToPasteboard(const IVoUnknown* item, VoPoint point);
VoPolygon4 TransformPasteboardPolyToInner(const IVoUnknown* item, const VoPolygon4& polygon);

// Each of the following gives one entry per item, in list order.

/// The items' `InnerToOuterMatrix`.
std::vector<VoMatrix> ComputeRootTransforms1(const UIDList& items, const Transform::CoordinateSpace& space);

struct RootTransforms {
    std::vector<VoMatrix> matrices;
    std::vector<VoPoint> origins;  ///< In the space.
};

/// The same with the resolved origins. Spread coordinates are those of `anchor` for all items, when that is a spread.
RootTransforms ComputeRootTransforms3(const UIDList& items, UID anchor, const Transform::CoordinateSpace& space,
                                      const Transform::TransformOrigin& origin);

/// Where `origin` lies, in `space`.
std::vector<VoPoint> ResolveLocation(const UIDList& items, const Transform::CoordinateSpace& space,
                                     const Transform::TransformOrigin& origin);

/// The changes that carry out `value` in `space`: an item's new inner-to-parent matrix is `delta * old`.
///
/// A plain value is applied about the origin. Explicit content replaces those components of the item's inner-to-space
/// matrix, and keeps the origin fixed unless it includes the translation. No change gives exactly the identity.
std::vector<VoMatrix> ComputeInnerDeltas(const UIDList& items, const Transform::CoordinateSpace& space,
                                         const Transform::TransformOrigin& origin,
                                         const Transform::TransformValue& value);
