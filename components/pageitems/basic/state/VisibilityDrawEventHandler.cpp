#include "host/drawing/IDrwEvtHandler.h"
#include "host/items/IVisible.h"
#include "host/objectmodel/Services.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// Keeps hidden items from being drawn.
class VisibilityDrawEventHandler final : public CVoUnknown<IDrwEvtHandler> {
public:
    using CVoUnknown::CVoUnknown;

    void Register(IDrwEvtDispatcher& dispatcher) override { dispatcher.RegisterHandler(kEvent, *this, kPriority); }
    void Unregister(IDrwEvtDispatcher& dispatcher) override { dispatcher.UnregisterHandler(kEvent, *this); }

    bool HandleEvent(DrawEvent event, const DrawEventData& data) override {
        return event == kEvent && IsHidden(data.object);
    }

private:
    static constexpr DrawEvent kEvent = DrawEvent::kBeforeShape;
    static constexpr int32_t kPriority = 1;
};

/// Makes the host find the handler on the same boss.
class VisibilityDrawEventService final : public CServiceProvider {
public:
    using CServiceProvider::CServiceProvider;

    VoString GetName() const override { return "VisibilityDrawEventService"; }
    ServiceID GetServiceID() const override { return kDrawEventService; }
    bool IsDefaultProvider() const override { return true; }
};

}  // namespace

DEFINE_IMPLEMENTATION(VisibilityDrawEventHandler, kVisibilityDrawEventHandlerImpl);
DEFINE_IMPLEMENTATION(VisibilityDrawEventService, kVisibilityDrawEventServiceImpl);
