#include "host/commands/CommandData.h"
#include "host/objectmodel/ISession.h"
#include "host/selection/IStyleApplyVeto.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Forbids applying object styles while the session's switch of the same ID is on; a test turns it on.
template <const VoIID& kSwitch>
class StyleApplyVeto final : public CVoUnknown<IStyleApplyVeto> {
public:
    using CVoUnknown::CVoUnknown;

    bool VetoesStyleApply() const override {
        const auto on = QuerySession<IBoolData>(kSwitch);
        return on && on->Get();
    }
};

using StyleApplyVetoA = StyleApplyVeto<IID_ISTYLEAPPLYVETO>;
using StyleApplyVetoB = StyleApplyVeto<IID_ISECONDSTYLEAPPLYVETO>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleApplyVetoA);
DEFINE_HOST_IMPLEMENTATION(StyleApplyVetoB);
