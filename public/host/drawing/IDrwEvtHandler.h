#pragma once

#include "host/drawing/DrawFlags.h"
#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/IVoUnknown.h"

struct GraphicsData;
class IDrwEvtDispatcher;

enum class DrawEvent : int32_t {
    kBeforeShape = 0x2916,    ///< Claiming it leaves out the item, with its adornments and its children.
    kBeforeContent = 0x294F,  ///< Of a flex container. Claiming it leaves out the children, and the next event.
    kAfterContent = 0x2950,
};

struct DrawEventData {
    IVoUnknown* object;  ///< The item that is being drawn.
    GraphicsData& graphics;
    DrawFlags flags;
};

/// On a provider of `kDrawEventService`, which the host registers before it first draws.
class IDrwEvtHandler : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDRWEVTHANDLER;

    virtual void Register(IDrwEvtDispatcher& dispatcher) = 0;
    virtual void Unregister(IDrwEvtDispatcher& dispatcher) = 0;

    /// True claims the event, which no further handler then sees.
    virtual bool HandleEvent(DrawEvent event, const DrawEventData& data) = 0;
};

/// On the session: passes draw events to their handlers.
class IDrwEvtDispatcher : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDRWEVTDISPATCHER;

    /// The lowest priority is asked first; among equals, the first registered.
    virtual void RegisterHandler(DrawEvent event, IDrwEvtHandler& handler, int32_t priority) = 0;
    virtual void UnregisterHandler(DrawEvent event, IDrwEvtHandler& handler) = 0;

    /// Whether a handler claimed the event.
    virtual bool Dispatch(DrawEvent event, const DrawEventData& data) = 0;
};
