/*
 * Breaks an item's matrix down into rotation, skew and scale, each judged with the tolerance of
 * flexible layout.
 */
#include "flexlayout/core/pass/TransformAnalysis.h"
#include "host/geometry/ITransform.h"
#include "host/objectmodel/InterfacePtr.h"

TransformAnalysis AnalyzeTransform(const IVoUnknown* item) {
    const auto transform = Query<ITransform>(item);
    return transform ? AnalyzeMatrix(transform->GetInnerToParentMatrix()) : TransformAnalysis{};
}

TransformAnalysis AnalyzeMatrix(const VoMatrix& matrix) {
    if (matrix.IsExactlyTranslation()) return {.matrix = matrix};

    const MatrixInfo factors = matrix.GetMatrixInfo();
    // The remainder is the distance to the nearest full turn: 359.995 degrees gives -0.005 and
    // counts as not rotated.
    return {.rotated = !NearlyEqual(std::remainder(factors.rotationAngle, 360.0), 0),
            .skewed = !NearlyEqual(factors.skewAngle, 0),
            .scaled = !NearlyEqual(factors.scaleX, 1) || !NearlyEqual(factors.scaleY, 1),
            .xScale = factors.scaleX,
            .yScale = factors.scaleY,
            .matrix = matrix};
}
