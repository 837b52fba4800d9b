/*
 * Holds the flex layout preferences and stores their autoDetect setting. Changes are made with the
 * monitoring of database changes switched off.
 */
#include "host/database/IDataBase.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutPreferences.h"

namespace {

class FlexLayoutPreferences final : public CVoUnknown<IFlexLayoutPreferences> {
public:
    using CVoUnknown::CVoUnknown;

    FlexLayoutPrefs GetPreferences() const override { return preferences_; }
    void SetPreferences(const FlexLayoutPrefs& preferences) override {
        // Must stay a named variable: it lasts until the end of the method and so covers the Store
        // below.
        const DBChangesMonitorDisabler unmonitored(GetDataBase(this));
        Store(preferences_, preferences);
    }

    // A preference added to the record is not kept in the stream until it is transferred here too.
    void ReadWrite(IVoStream& stream) { stream.XferBool(preferences_.autoDetect); }

private:
    FlexLayoutPrefs preferences_;
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutPreferences, kFlexLayoutPreferencesImpl);
