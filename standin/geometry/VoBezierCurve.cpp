#include "host/geometry/VoBezierCurve.h"

#include <array>
#include <cmath>

namespace {

/// The parameters at which one coordinate of a cubic turns round. Those that don't exist fall outside (0, 1).
std::array<VoReal, 2> TurningPoints(VoReal v0, VoReal v1, VoReal v2, VoReal v3) {
    // The derivative is 3 (at^2 + 2bt + c).
    const VoReal a = (v3 - v0) + 3 * (v1 - v2);
    const VoReal b = (v0 - v1) + (v2 - v1);
    const VoReal c = v1 - v0;
    const VoReal discriminant = b * b - a * c;
    if (discriminant < 0) return {};
    // This form of the roots stays accurate as `a` vanishes.
    const VoReal q = -(b + std::copysign(std::sqrt(discriminant), b));
    return {a == 0 ? 0 : q / a, q == 0 ? 0 : c / q};
}

}  // namespace

VoBezierCurve::MovedPoints VoBezierCurve::AdjustToPassThroughPoint(VoPoint point, VoReal t) {
    const VoReal innerWeight = 3 * t * (1 - t);
    if (IsZero(innerWeight)) return {};
    const VoPoint shift = (point - Evaluate(t)) / innerWeight;
    p1 += shift;
    p2 += shift;
    return {true, true};
}

VoRect VoBezierCurve::GetBoundingBox() const {
    VoRect bounds = VoRect::Spanning(p0, p3);
    if (bounds.PointIn(p1) && bounds.PointIn(p2)) return bounds;
    for (const auto& axis : {TurningPoints(p0.x, p1.x, p2.x, p3.x), TurningPoints(p0.y, p1.y, p2.y, p3.y)}) {
        for (const VoReal t : axis) {
            if (t > 0 && t < 1) bounds.Expand(Evaluate(t));
        }
    }
    return bounds;
}
