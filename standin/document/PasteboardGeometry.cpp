#include "host/document/ISpread.h"
#include "host/geometry/CGeometry.h"
#include "host/items/IHierarchy.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The geometry of a spread and of its layers. It follows the pages, and cannot be set.
class PasteboardGeometry final : public CGeometry {
public:
    using CGeometry::CGeometry;

    VoRect GetPathBoundingBox(const VoMatrix& matrix) const override {
        const auto spread = Sibling<IHierarchy>()->QueryNearest<ISpread>();
        if (!spread) return kEmptyRect;
        return matrix.Transform(spread->GetPagesBounds(Transform::CoordinateSpace::Inner()).Inset(-kReach, -kReach));
    }

    ErrorCode SetPathBoundingBox(const VoMatrix&, const VoRect&) override { return kFailure; }

private:
    static constexpr VoReal kReach = 2000;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PasteboardGeometry);
