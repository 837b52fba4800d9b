#include "host/scripting/PrefsScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

/// Gives scripts the object that stands for the defaults of new items. Other providers serve its properties.
class PageItemDefaultScriptProvider final : public PrefsScriptProvider {
public:
    explicit PageItemDefaultScriptProvider(IVoUnknown* boss) : PrefsScriptProvider(boss) {
        DefinePreference(c_PageItemDefaults, p_PageItemDefaults);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemDefaultScriptProvider, kPageItemDefaultScriptProviderImpl);
