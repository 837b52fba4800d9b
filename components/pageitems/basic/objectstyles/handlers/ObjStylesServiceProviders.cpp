#include "host/objectmodel/Services.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

/// Lists its boss, an attribute handler, under the handler service, or an attribute boss under the service of
/// attribute information.
template <const ServiceID& kService>
class ObjStylesProvider final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    VoString GetName() const override { return {}; }
    ServiceID GetServiceID() const override { return kService; }
};

using ObjStylesServiceProvider = ObjStylesProvider<kObjStylesAttrHandlerService>;
using ProcessGfxAttrsObjStylesServiceProvider = ObjStylesProvider<kObjStylesAttrInfoService>;

}  // namespace

DEFINE_IMPLEMENTATION(ObjStylesServiceProvider, kObjStylesServiceProviderImpl);
DEFINE_IMPLEMENTATION(ProcessGfxAttrsObjStylesServiceProvider, kProcessGfxAttrsObjStylesServiceProviderImpl);
