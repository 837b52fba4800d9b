#pragma once

#include "host/geometry/IPathGeometry.h"
#include "pageitems/paths/IPathUtils.h"
#include "support/DocumentFixture.h"
#include "support/GeometryMatchers.h"

/// A document, the path utilities, and short ways to write paths down.
class PathFixture : public DocumentFixture {
protected:
    using Points = std::vector<VoPoint>;

    struct Path {
        std::vector<VoPathPoint> points;
        bool closed = false;
    };

    static Path Open(const Points& corners) { return {{corners.begin(), corners.end()}}; }
    static Path Closed(const Points& corners) { return {Open(corners).points, true}; }

    /// A point whose direction points lie `reach` before and after its anchor.
    static VoPathPoint Smooth(VoPoint anchor, VoPoint reach) {
        return {PathPointType::kSmooth, anchor - reach, anchor, anchor + reach};
    }

    /// A geometry that belongs to no item.
    static InterfacePtr<IPathGeometry> Scratch(const std::vector<Path>& paths = {}) {
        auto geometry = CreateObject<IPathGeometry>(kStandalonePathGeometryBoss);
        for (const auto& [points, closed] : paths) {
            const int32_t path = geometry->AddPath();
            for (const VoPathPoint& point : points) geometry->AppendPoint(path, point);
            if (closed) geometry->ClosePath(path);
        }
        return geometry;
    }

    UIDRef Spline(const std::vector<Path>& paths) {
        const UIDRef item = NewItem(kSplineItemBoss);
        InOneStep([&] { PathsOf(item)->CopyFrom(Scratch(paths)); });
        return item;
    }

    static InterfacePtr<IPathGeometry> PathsOf(const UIDRef& item) { return Query<IPathGeometry>(item); }

    /// Of the first path.
    static Points Anchors(const IPathGeometry* geometry) {
        Points anchors;
        for (const VoPathPoint& point : geometry->GetPathPoints(0)) anchors.push_back(point.GetAnchorPoint());
        return anchors;
    }

    Utils<IPathUtils> utils;
};
