#pragma once

#include "host/geometry/VoRect.h"

/// A cubic from `p0` to `p3`.
struct VoBezierCurve {
    struct MovedPoints {
        bool p1 = false;
        bool p2 = false;
    };

    VoPoint p0;
    VoPoint p1;
    VoPoint p2;
    VoPoint p3;

    constexpr VoPoint Evaluate(VoReal t) const {
        const VoReal u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }

    /// Shifts both inner points alike so that the curve passes through `point` at `t`. At either end nothing can move.
    MovedPoints AdjustToPassThroughPoint(VoPoint point, VoReal t);

    /// Of the curve itself, not of its control points.
    VoRect GetBoundingBox() const;
};
