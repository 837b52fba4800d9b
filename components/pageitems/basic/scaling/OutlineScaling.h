#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/geometry/IGeometry.h"

/// What becomes of an item's stroke and corners when a scale is worked into it.
class OutlineScaling {
public:
    /// Changes nothing yet. None when a stroke that keeps its weight would leave too little room inside it.
    static std::optional<OutlineScaling> Plan(const IGeometry& item, VoPoint factors, bool scalesStroke);

    /// How the area inside the stroke grows: by other factors than the item when the stroke keeps its weight.
    VoPoint GetInsideFactors() const { return insideFactors_; }

    /// A corner that fails does not stop the others, and the first failure is the result.
    ErrorCode ApplyTo(const UIDList& items) const;

private:
    VoPoint insideFactors_;
    std::optional<VoReal> strokeWeight_;
    std::vector<std::pair<Corner, VoReal>> cornerRadii_;
};
