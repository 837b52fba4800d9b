#include "host/geometry/ITransform.h"
#include "host/items/IPageItemCache.h"
#include "objectmodel/HostImplementation.h"

namespace {

class ItemTransform final : public CVoUnknown<ITransform> {
public:
    using CVoUnknown::CVoUnknown;

    VoMatrix GetInnerToParentMatrix() const override { return matrix_; }

    void SetInnerToParentMatrix(const VoMatrix& matrix) override {
        // Compared exactly: a turn below the tolerance still moves the far end of a large item.
        if (matrix.Elements() == matrix_.Elements()) return;
        PreDirty();
        matrix_ = matrix;
        InvalidateCachesOf(this);
    }

    void ReadWrite(IVoStream& stream) { matrix_.ReadWrite(stream); }

private:
    VoMatrix matrix_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ItemTransform);
