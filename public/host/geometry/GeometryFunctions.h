#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/geometry/VoMatrix.h"

/// Scales and moves `from` onto `to`, left-top corner onto left-top corner, so an inverted `to` mirrors. An axis on
/// which `from` has no extent keeps scale 1.
VoMatrix ComputeResizeMatrix(const VoRect& from, const VoRect& to);

/// Carries three points onto three others. When the first three lie in line, it only moves `from0` onto `to0`.
VoMatrix MoveTriangleMatrix(VoPoint from0, VoPoint from1, VoPoint from2, VoPoint to0, VoPoint to1, VoPoint to2);

/// Turns and scales about `fixed` so that `from` lands on `to`. The identity when `from` is the fixed point.
VoMatrix MoveSegmentEndpointMatrix_UniformScaleNoSkew(VoPoint fixed, VoPoint from, VoPoint to);

/// The offsets that spread the rectangles over `newUnion`. Each keeps its size and its share of the free room on each
/// axis; one that spans the whole of the old union moves with the centre.
std::vector<VoPoint> ShuffleRectangles(std::span<const VoRect> rectangles, const VoRect& newUnion);

/// Which of the rectangles, each under its matrix, is nearest to the point: the first of equals, -1 of none. A point
/// inside one is at no distance from it.
int32_t ClosestParallelogram(VoPoint point, std::span<const VoRect> bounds, std::span<const VoMatrix> matrices);

/// The upright rectangle of the greatest area inside `rect` mapped by `matrix`, about the same centre. Only that
/// centre when the mapped shape is flat and slanted.
VoRect MaximalInscribedRectangle(const VoRect& rect, const VoMatrix& matrix);
