/*
 * Starts all four margins at the margin of a default PageSetup, so the two defaults cannot drift
 * apart.
 */
#include "document/Documents.h"
#include "host/document/IMarginPrefs.h"
#include "objectmodel/HostImplementation.h"

namespace {

class MarginPrefs final : public CValueData<IMarginPrefs> {
public:
    explicit MarginPrefs(IVoUnknown* boss) : CValueData(boss) {
        const VoReal margin = PageSetup{}.margin;
        value_ = {margin, margin, margin, margin};
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(MarginPrefs);
