/*
 * Keeps one flag that says whether an item may be overridden. Both questions read it, so their
 * answers are always opposite.
 */
#include "host/document/IMasterOverrideable.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class MasterOverrideable final : public CVoUnknown<IMasterOverrideable> {
public:
    using CVoUnknown::CVoUnknown;

    bool ForbidsOverride() const override { return !allowed_; }
    bool AllowsOverride() const override { return allowed_; }
    void SetAllowsOverride(bool allowed) override { Store(allowed_, allowed); }

    void ReadWrite(IVoStream& stream) { stream.XferBool(allowed_); }

private:
    // An item allows overrides until SetAllowsOverride says otherwise.
    bool allowed_ = true;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(MasterOverrideable);
