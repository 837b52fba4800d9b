/*
 * Carries one action number from SetAction to GetAction as a plain member, the last value set
 * replacing the one before.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStyleOverrideActionData.h"

namespace {

class ObjStyleOverrideActionData final : public CVoUnknown<IObjStyleOverrideActionData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetAction(int32_t action) override { action_ = action; }
    int32_t GetAction() const override { return action_; }

private:
    // GetAction returns -1 until the first SetAction, which takes every number as it is.
    int32_t action_ = -1;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjStyleOverrideActionData, kObjStyleOverrideActionDataImpl);
