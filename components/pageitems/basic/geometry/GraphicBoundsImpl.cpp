/*
 * Stores the rectangle of a graphic as persistent data, with `PreDirty` announcing each change
 * made through `SetBounds`.
 */
#include "host/geometry/IGraphicBounds.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

class GraphicBoundsImpl final : public CVoUnknown<IGraphicBounds> {
public:
    using CVoUnknown::CVoUnknown;

    void SetBounds(const VoRect& bounds) override {
        // Has to precede the assignment, while the old rectangle is still in place.
        PreDirty();  // Also for the same rectangle.
        bounds_ = bounds;
    }

    VoRect GetBounds() const override { return bounds_; }

    void ReadWrite(IVoStream& stream) { bounds_.ReadWrite(stream); }

private:
    VoRect bounds_;
};

}  // namespace

DEFINE_IMPLEMENTATION(GraphicBoundsImpl, kGraphicBoundsImpl);
