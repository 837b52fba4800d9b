#include "host/objectmodel/Services.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/creation/CreationIDs.h"

namespace {

/// Makes the responder on its boss hear of every new item.
class NewPISignalRespService final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    VoString GetName() const override { return "NewPISignalRespService"; }
    ServiceID GetServiceID() const override { return kNewPISignalService; }
};

}  // namespace

DEFINE_IMPLEMENTATION(NewPISignalRespService, kNewPISignalRespServiceImpl);
