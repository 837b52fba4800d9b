#pragma once

#include <algorithm>
#include <vector>

#include "host/attributes/AttributeIDs.h"
#include "host/values/VoReal.h"

class IGraphicStyleAttributeBossList;
class IPathGeometry;
class IVoUnknown;

/// Which side of a closed path its stroke lies on.
enum class StrokeAlignment : int32_t { kCenter = 0, kInside = 1, kOutside = 2 };
enum class LineCap : int32_t { kButt = 0, kRound = 1, kProjecting = 2 };
enum class LineJoin : int32_t { kMiter = 0, kRound = 1, kBevel = 2 };

/// A kind of stroke, such as `kDashedStrokeBoss`, and its stroke style in the database at hand.
struct StrokeType {
    ClassID kind;
    UID style;

    bool operator==(const StrokeType&) const = default;
};

/// What may stretch so that the dashes meet the corners.
enum class DashCornerAdjustment : int32_t { kNone = 0, kDashes = 1, kGaps = 2, kDashesAndGaps = 3 };

struct DashPattern {
    std::vector<VoReal> lengths;  ///< Dash, gap, dash..., in points.
    DashCornerAdjustment cornerAdjustment = DashCornerAdjustment::kNone;

    bool operator==(const DashPattern& other) const {
        return cornerAdjustment == other.cornerAdjustment && std::ranges::equal(lengths, other.lengths, AreEqual);
    }
};

/// All that bounds need to know of a stroke, in the item's inner coordinates.
struct StrokeMetrics {
    VoReal weight = 0;  ///< Never negative.
    StrokeAlignment alignment = StrokeAlignment::kCenter;

    /// How far the stroke reaches beyond a closed path, and how far into it.
    constexpr VoReal Outset() const {
        if (alignment == StrokeAlignment::kInside) return 0;
        return alignment == StrokeAlignment::kOutside ? weight : weight / 2;
    }
    constexpr VoReal Inset() const { return weight - Outset(); }
};

/// Weight 0 for nil and for an item without graphic attributes; centred while one of the item's paths is open.
/// Allocates nothing.
StrokeMetrics GetStrokeMetrics(const IVoUnknown* item);
/// The same, from an item's attributes and paths at hand; either may be nil.
StrokeMetrics GetStrokeMetrics(const IGraphicStyleAttributeBossList* attributes, const IPathGeometry* paths);
