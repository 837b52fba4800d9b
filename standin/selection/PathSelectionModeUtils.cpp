#include "host/drawing/DrawingIDs.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PathSelectionModeUtils final : public CVoUnknown<IPathSelectionModeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// A window of this host is nothing but its view.
    InterfacePtr<IVoUnknown> QueryLayoutView(const IVoUnknown* presentation) const override {
        return Query<IVoUnknown>(presentation, IID_ICONTROLVIEW);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PathSelectionModeUtils);
