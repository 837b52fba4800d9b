#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"

namespace {

/// The answer of an attribute that no style can carry: no handler takes category 0.
class ObjectStyleAttrInfo final : public CVoUnknown<IObjectStyleAttrInfo> {
public:
    using CVoUnknown::CVoUnknown;

    VoString GetAttrName() const override { return "Unsupported attribute"; }
    Category GetCategory() const override { return {}; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleAttrInfo, kObjectStyleAttrInfoImpl);
