#include "host/styles/IPrivateStyleUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PrivateStyleUtils final : public CVoUnknown<IPrivateStyleUtils> {
public:
    using CVoUnknown::CVoUnknown;

    VirtualKey ConvertShortcutKey(uint16_t oldCode) const override { return VirtualKey{oldCode}; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PrivateStyleUtils);
