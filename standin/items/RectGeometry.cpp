#include "host/geometry/CGeometry.h"
#include "host/items/IPageItemCache.h"
#include "items/Reshaping.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The geometry of what is always an upright rectangle in its own coordinates, such as a page or a guide.
class RectGeometry final : public CGeometry {
public:
    using CGeometry::CGeometry;

    VoRect GetPathBoundingBox(const VoMatrix& matrix) const override { return matrix.Transform(rect_); }

    ErrorCode SetPathBoundingBox(const VoMatrix& matrix, const VoRect& bounds) override {
        // A new one has no extent to scale, so it takes the rectangle as it is given.
        const bool isNew = rect_.IsDefault();
        const auto change = ComputeReshaping(matrix, GetPathBoundingBox(matrix), bounds);
        if (!change) return kFailure;
        if (Store(rect_, isNew ? matrix.Inverse().Transform(bounds) : change->Transform(rect_)))
            InvalidateCachesOf(this);
        return kSuccess;
    }

    void ReadWrite(IVoStream& stream) { rect_.ReadWrite(stream); }

private:
    VoRect rect_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(RectGeometry);
