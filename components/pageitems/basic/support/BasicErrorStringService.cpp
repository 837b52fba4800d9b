#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorTableID.h"
#include "pageitems/PluginIDs.h"

namespace {

class BasicErrorStringService final : public CErrorStringService {
public:
    explicit BasicErrorStringService(IVoUnknown* boss)
        : CErrorStringService(boss, kPageItemsPluginID, kPageItemsErrorTable) {}
};

}  // namespace

DEFINE_IMPLEMENTATION(BasicErrorStringService, kBasicErrorStringServiceImpl);
