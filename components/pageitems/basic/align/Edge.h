#pragma once

#include "host/geometry/VoRect.h"
#include "pageitems/align/AlignTypes.h"

/// A side or a centre line of rectangles, together with the axis along which it is moved.
struct Edge {
    enum Axis { kHorizontal, kVertical };

    Axis axis;
    VoReal fraction;  ///< How far along a rectangle it lies.

    constexpr Edge Start() const { return {axis, 0}; }
    constexpr Edge End() const { return {axis, 1}; }

    constexpr VoReal Of(const VoRect& rect) const { return Along(rect.PointAt({fraction, fraction})); }
    constexpr VoPoint Offset(VoReal distance) const {
        return axis == kHorizontal ? VoPoint{distance, 0} : VoPoint{0, distance};
    }

private:
    constexpr VoReal Along(VoPoint point) const { return axis == kHorizontal ? point.x : point.y; }
};

/// In the order of `DistributeKind`, which begins as `AlignEdge` does. Spaces go by their items' centres.
inline constexpr Edge kEdges[] = {
    {Edge::kHorizontal, 0}, {Edge::kHorizontal, 0.5}, {Edge::kHorizontal, 1},  //
    {Edge::kVertical, 0},   {Edge::kVertical, 0.5},   {Edge::kVertical, 1},    //
    {Edge::kVertical, 0.5}, {Edge::kHorizontal, 0.5},
};

constexpr Edge EdgeOf(AlignEdge edge) { return kEdges[static_cast<int32_t>(edge)]; }
constexpr Edge EdgeOf(DistributeKind kind) { return kEdges[static_cast<int32_t>(kind)]; }
