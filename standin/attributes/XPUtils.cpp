#include "attributes/EffectScalingRecorder.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IXPUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Effects are kept with an item's other graphic attributes.
class XPUtils final : public CVoUnknown<IXPUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const override {
        return changes.IsEmpty() ? kSuccess : Utils<IGraphicAttributeUtils>()->ApplyAttributes(changes, items);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(XPUtils);
DEFINE_HOST_IMPLEMENTATION(EffectScalingRecorder);
