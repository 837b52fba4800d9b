/*
 * Passes drawing events to handlers by rising priority until one of them returns true. One sorted
 * list holds the registrations for all events. Handlers from services register when the dispatcher
 * is made and unregister when it is destroyed; others can come and go in between.
 */
#include <algorithm>
#include <vector>

#include "host/drawing/IDrwEvtHandler.h"
#include "host/objectmodel/Services.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Made on first use, which is when it registers the handlers that services provide.
class DrwEvtDispatcher final : public CVoUnknown<IDrwEvtDispatcher> {
public:
    explicit DrwEvtDispatcher(IVoUnknown* boss) : CVoUnknown(boss) {
        // Both members are ready by now, as they are initialised before the constructor's body
        // runs.
        for (const auto& handler : provided_) handler->Register(*this);
    }
    ~DrwEvtDispatcher() override {
        for (const auto& handler : provided_) handler->Unregister(*this);
    }

    void RegisterHandler(DrawEvent event, IDrwEvtHandler& handler, int32_t priority) override {
        // Goes behind entries of equal priority, so these keep the order of registration: a new 5
        // among 1, 5, 5, 9 lands just before the 9.
        const auto position = std::ranges::upper_bound(registrations_, priority, {}, &Registration::priority);
        registrations_.insert(position, {event, InterfacePtr<IDrwEvtHandler>(&handler), priority});
    }

    void UnregisterHandler(DrawEvent event, IDrwEvtHandler& handler) override {
        // Takes off every registration of this handler for this event; those for other events
        // stay.
        std::erase_if(registrations_, [&](const Registration& registration) {
            return registration.event == event && registration.handler.get() == &handler;
        });
    }

    // A handler that returns true keeps the event from the ones after it. One that is unregistered
    // during the dispatch can still be called in it.
    bool Dispatch(DrawEvent event, const DrawEventData& data) override {
        // Over a copy: a handler may register or unregister meanwhile.
        return std::ranges::any_of(std::vector(registrations_), [&](const Registration& registration) {
            return registration.event == event && registration.handler->HandleEvent(event, data);
        });
    }

private:
    struct Registration {
        DrawEvent event;
        InterfacePtr<IDrwEvtHandler> handler;
        int32_t priority;
    };

    std::vector<Registration> registrations_;
    const std::vector<InterfacePtr<IDrwEvtHandler>> provided_ = QueryServices<IDrwEvtHandler>(kDrawEventService);
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(DrwEvtDispatcher);
