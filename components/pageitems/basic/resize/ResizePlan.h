#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/IGeometry.h"

class IBoundsData;
class IResizeItemsCmdData;

/// What is to happen to one item.
struct ResizeRecord {
    enum class Kind { kNewBounds, kMove };

    Kind kind;
    InterfacePtr<IGeometry> item;
    VoMatrix move{};           ///< `kMove`: in the item's inner coordinates.
    VoMatrix rootTransform{};  ///< `kNewBounds`: into the command's space, where both rectangles are.
    VoRect oldBounds{};
    VoRect newBounds{};  ///< Inverted on an axis that is mirrored.
};

/// A resize worked out in full, before anything changes.
struct ResizePlan {
    Geometry::BoundsKind boundsKind;
    std::vector<ResizeRecord> records{};  ///< None for a locked item, or for one without geometry.
    VoRect unionBefore{};                 ///< Of all the items, with a record or not.
    VoRect unionAfter{};
};

/// Also tells the host of the rotated items that the resize is going to skew.
ResizePlan PlanResize(const UIDList& items, const IResizeItemsCmdData& data);

/// Why the plan must not be carried out, for the first record at fault. Without `limits` anything goes.
/// `kPageSizeError` is also made the global error code, with a message.
ErrorCode ValidateResize(const ResizePlan& plan, const IBoundsData* limits);
