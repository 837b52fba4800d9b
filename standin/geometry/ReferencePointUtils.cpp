/*
 * Finds a reference point of the one box that surrounds all the given objects, measured in
 * pasteboard coordinates so that objects from different parents can be combined.
 */
#include "host/geometry/IGeometry.h"
#include "host/geometry/IReferencePointUtils.h"
#include "host/geometry/Spaces.h"
#include "objectmodel/HostImplementation.h"

namespace {

class ReferencePointUtils final : public CVoUnknown<IReferencePointUtils> {
public:
    using CVoUnknown::CVoUnknown;

    VoPoint GetLocation(const UIDList& objects, ReferencePoint point, Geometry::BoundsKind kind) const override {
        VoRect box;
        // Objects without geometry don't count; if none has any, the point comes from a default
        // box.
        for (const auto& geometry : ItemsWith<IGeometry>(objects)) {
            box = Union(box, geometry->GetBoundingBox(kind, InnerToPasteboardMatrix(geometry)));
        }
        return PointOf(box, point);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ReferencePointUtils);
