/*
 * Checks page items against a limit rectangle and answers with the first error met. Both public
 * checks hand the shared loop a function that places one item: one takes the matrix to a given
 * coordinate space and adds an offset, the other takes the matrix up to a reference parent. The
 * loop leaves the measuring itself to `CheckLimit`.
 */
#include <optional>

#include "host/geometry/Spaces.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/geometry/Limits.h"
#include "pageitems/geometry/IValidateGeometryUtils.h"

namespace {

/// The first failure among the items, each placed by `matrixOf(IGeometry*)`. An item without geometry, or one that
/// `matrixOf` cannot place, passes.
template <class MatrixOf>
ErrorCode CheckEach(const UIDList& items, BoundsCheck mode, const VoRect& limit, MatrixOf matrixOf) {
    for (const UIDRef item : items) {
        const auto geometry = Query<IGeometry>(item);
        // `matrixOf` is called only with geometry at hand, so the functions passed in need no nil
        // check of their own.
        const std::optional<VoMatrix> matrix = geometry ? matrixOf(geometry.get()) : std::nullopt;
        if (!matrix) continue;
        // Any nonzero code ends the loop, and later items are not looked at.
        if (const ErrorCode error = CheckLimit(*geometry, *matrix, mode, limit)) return error;
    }
    return kSuccess;
}

class ValidateGeometryUtils final : public CVoUnknown<IValidateGeometryUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode ValidateMovedItems(const UIDList& items, VoPoint offset, const VoRect& limit,
                                 const Transform::CoordinateSpace& space) const override {
        return CheckEach(items, BoundsCheck::kMustTouch, limit, [&](const IGeometry* item) -> std::optional<VoMatrix> {
            const auto transform = QueryPageItemTransform(item);
            if (!Verify(transform, "transform")) return std::nullopt;
            return InnerToOuterMatrix(space, transform).Translate(offset);
        });
    }

    ErrorCode ValidateItems(const UIDList& items, const VoRect& limit, const ITransform* reference,
                            BoundsCheck mode) const override {
        return CheckEach(items, mode, limit, [&](const IGeometry* item) -> std::optional<VoMatrix> {
            const auto transform = Query<ITransform>(item);
            // An item without a transform is skipped silently here, while `ValidateMovedItems`
            // passes the same case through `Verify`.
            if (!transform) return std::nullopt;
            return InnerToArbitraryParentMatrix(transform, reference);
        });
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ValidateGeometryUtils, kValidateGeometryUtilsImpl);
