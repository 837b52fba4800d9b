#include "host/items/CShape.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// Has bounds, and draws nothing.
class PlaceHolderItemShape final : public CShape {
public:
    using CShape::CShape;

    void IterateShapeDrawOrder_(const Visitor&) override {}
    void Inval(GraphicsData&) const override {}

    VoRect GetPaintedBBox(const VoMatrix& matrix, const Transform::CoordinateSpace& space) const override {
        return matrix.Transform(CShape::GetPaintedBBox({}, space));
    }

private:
    void ProcessDrawShape(GraphicsData&, DrawFlags) override {}
};

}  // namespace

DEFINE_IMPLEMENTATION(PlaceHolderItemShape, kPlaceHolderItemShapeImpl);
