#pragma once

#include "host/attributes/Stroke.h"
#include "host/database/UIDList.h"
#include "host/geometry/VoRect.h"
#include "host/paths/PathIDs.h"

class IGraphicFrameData;

/// What lies between a frame's outline and its content.
struct FrameInsides {
    VoRect insets{};  ///< A distance for each side, in which the stroke has no part.
    StrokeMetrics stroke{};
    VoReal extraInset = 0;  ///< On all sides.
};

/// The `IIntData` of `kPathfinderCmdBoss`.
enum class PathfinderOperation : int32_t { kIntersect = 0, kUnion = 1, kDifference = 2, kExclusiveOr = 3 };

/// Narrows a list, keeping its order, to the items that these commands can work on:
///
/// - `kPathfinderCmdBoss` combines the areas of two or more items as they lie on the pasteboard. Curves are flattened.
///   A difference takes all others from the first. It fails when no area would be left.
/// - `kMakeCompoundPathCmdBoss` gathers the paths of two or more items. With its `IBoolData` set, those that it adds
///   are reversed, so that they cut holes.
/// - `kReleaseCompoundPathCmdBoss` makes an item of each path, in place. An item keeps its first path and its content.
///   The item list then holds each item, followed by those that came out of it.
///
/// The first two never sort: the first item takes the result and stays alone in the item list, and the others are
/// deleted. All three refuse locked items with `kItemLockedError`.
class IPathOperationUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHOPERATIONUTILS;

    /// Keeps the unlocked shapes and frames that have a path.
    virtual void FilterCombinableItems(UIDList& items) const = 0;

    /// Keeps those of them that have several paths, and do not stand alone in text.
    virtual void FilterReleasableItems(UIDList& items) const = 0;

    virtual FrameInsides GetFrameInsides(const IGraphicFrameData& frame) const = 0;
};
