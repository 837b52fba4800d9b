/*
 * Turns the bounding rectangle of an item into a polygon path, for items that have no outline of
 * their own. CreatePolygon makes a new object in the item's database and has ConvertToPolygon fill
 * it; the latter can also be called on a geometry that exists already. The result carries the
 * item's scale and skew but not its rotation, position or mirror.
 */
#include "host/geometry/IGeometry.h"
#include "host/geometry/IPathGeometry.h"
#include "host/geometry/IPolygonConverter.h"
#include "host/geometry/Spaces.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/text/TextIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/paths/ShapePaths.h"

namespace {

/// What is left of a matrix without its rotation, position and mirror.
VoMatrix ScaleAndSkewOf(const VoMatrix& matrix) {
    const MatrixInfo factors = matrix.GetMatrixInfo();
    // The scales lose their sign, which takes out the mirror. With a flip in Y the skew changes
    // sign to go with it.
    return VoMatrix::Scaling(std::abs(factors.scaleX), std::abs(factors.scaleY))
        .SkewHorizontal(IsLess(factors.scaleY, 0) ? -factors.skewAngle : factors.skewAngle);
}

/// For items whose outline is their bounding rectangle.
class RectToPolygon final : public CVoUnknown<IPolygonConverter> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IPathGeometry> CreatePolygon() const override {
        IDataBase* database = GetDataBase(this);
        // Without a database the UID is invalid, the query below finds no polygon and the method
        // ends with null.
        const UID uid = database ? database->NewUID(kStandOffPolygonBoss) : kInvalidUID;
        auto polygon = Query<IPathGeometry>(database, uid);
        if (Verify(polygon, "RectToPolygon - can't create polygon") && ConvertToPolygon(polygon)) return polygon;
        // The new object is deleted again when it could not be filled, so a failure leaves no
        // stray polygon in the database.
        if (uid) database->DeleteUID(uid);
        return nullptr;
    }

    bool ConvertToPolygon(IPathGeometry* target) const override {
        const auto* geometry = Sibling<IGeometry>();
        // Comes before the target is emptied, so a failed call leaves its paths alone.
        if (!target || !geometry) return false;
        const VoRect box = geometry->GetPathBoundingBox();
        target->RemoveAllPaths();
        // Clockwise, unlike the path of a new rectangle.
        AppendPath(*target, ClosedCornerPath({box.LeftTop(), box.RightTop(), box.RightBottom(), box.LeftBottom()}));
        // Applied to the finished corners: a box from (0, 0) to (100, 50) with scales of -2 and 1
        // and no skew ends up 200 wide and 50 high, and is not mirrored.
        target->Transform(ScaleAndSkewOf(InnerToParentMatrix(this)));
        return true;
    }

    bool UsesBoundsRectangle() const override { return true; }
};

}  // namespace

DEFINE_IMPLEMENTATION(RectToPolygon, kRectToPolygonImpl);
