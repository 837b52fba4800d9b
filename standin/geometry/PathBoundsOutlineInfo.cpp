/*
 * Grows the bounds by the extent of the curve itself, so control points that it doesn't reach add
 * nothing.
 */
#include "host/geometry/PathBoundsOutlineInfo.h"

#include "host/geometry/VoBezierCurve.h"

void PathBoundsOutlineInfo::CurveTo(VoPoint control1, VoPoint control2, VoPoint end) {
    // LineTo moves current_ on to the transformed end, so the start must be kept first.
    const VoPoint start = current_;
    LineTo(end);
    const VoRect curve =
        VoBezierCurve{start, matrix_.Transform(control1), matrix_.Transform(control2), current_}.GetBoundingBox();
    bounds_->Expand(curve.LeftTop()).Expand(curve.RightBottom());
}
