#pragma once

#include <vector>

#include "host/geometry/IPathGeometry.h"

/// One path of a path geometry.
struct StoredPath {
    /// The point count and the open flag.
    static constexpr std::size_t kMinStoredSize = sizeof(int32_t) + sizeof(int16_t);

    std::vector<VoPathPoint> points;
    bool isOpen = true;

    int32_t NumPoints() const { return static_cast<int32_t>(points.size()); }
    int32_t NumSegments() const { return NumPoints() < 2 ? 0 : NumPoints() - (isOpen ? 1 : 0); }
    bool HasPoint(int32_t index) const { return index >= 0 && index < NumPoints(); }

    /// The last point is followed by the first.
    int32_t IndexAfter(int32_t index) const { return index + 1 == NumPoints() ? 0 : index + 1; }

    PathSegment GetSegment(int32_t segment) const;

    /// Without the receiver's `Begin` and `End`.
    void Replay(IOutlineReceiver& receiver) const;

    void ReadWrite(IVoStream& stream);
};
