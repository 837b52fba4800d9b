/*
 * Gives a placed graphic its geometry from a stored rectangle and a transform. Reading maps the
 * stored rectangle through the caller's matrix; setting new bounds leaves that rectangle alone and
 * changes the item's `ITransform` instead. Both depend on the sibling `IGraphicBounds`.
 */
#include "host/geometry/CGeometry.h"
#include "host/geometry/GeometryFunctions.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/geometry/ITransform.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// A placed graphic keeps its rectangle, and reaches new bounds through its matrix.
class GeometryGraphic final : public CGeometry {
public:
    using CGeometry::CGeometry;

    VoRect GetPathBoundingBox(const VoMatrix& matrix) const override {
        const auto* stored = FindGraphicBounds();
        if (!stored) return kEmptyRect;
        return matrix.exactly_identity() ? stored->GetBounds() : matrix.Transform(stored->GetBounds());
    }

    ErrorCode SetPathBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        auto* transform = Sibling<ITransform>();
        if (!FindGraphicBounds() || !transform) return kSuccess;
        // Old and new bounds must be in the same space, the one `matrix` leads to. The resize is
        // therefore carried past `matrix` before it joins the item's own transform.
        const VoRect current = GetPathBoundingBox(matrix);
        // Empty bounds have no extent to scale, so they are only moved.
        if (current != bounds) transform->PreConcat(ComputeResizeMatrix(current, bounds).PermuteLeftPast(matrix));
        return kSuccess;
    }

private:
    // May return null after reporting, so callers have to test the result.
    const IGraphicBounds* FindGraphicBounds() const {
        const auto* stored = Sibling<IGraphicBounds>();
        Verify(stored, "Missing the required IID_IGRAPHICBOUNDS interface for kGeometryGraphicImpl");
        return stored;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GeometryGraphic, kGeometryGraphicImpl);
