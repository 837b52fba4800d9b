#include "database/IChangeWatcher.h"
#include "host/objectmodel/CVoUnknown.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/fitting/FittingIDs.h"

namespace {

/// Clip settings start as a copy of the defaults. Made at the first query like other implementations, they would be a
/// copy of whatever the defaults had become by then.
class ClipSettingsMaker final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    Events Follows() const override { return Event(WatchedEvent::kCreated); }
    void Created(VoControllingUnknown& object) override { object.Find(IID_ICLIPSETTINGS); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ClipSettingsMaker);
