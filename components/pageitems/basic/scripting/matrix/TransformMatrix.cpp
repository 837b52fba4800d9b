/*
 * Keeps one matrix by value, the identity until `SetMatrix` replaces it, and hands out copies, so
 * callers cannot change it in place.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/scripting/ITransformMatrix.h"

namespace {

class TransformMatrix final : public CVoUnknown<ITransformMatrix> {
public:
    using CVoUnknown::CVoUnknown;

    VoMatrix GetMatrix() const override { return matrix_; }
    void SetMatrix(const VoMatrix& matrix) override { matrix_ = matrix; }

private:
    VoMatrix matrix_;
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformMatrix, kTransformMatrixImpl);
