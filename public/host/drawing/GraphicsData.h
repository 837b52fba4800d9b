#pragma once

#include <map>

#include "host/drawing/DrawFlags.h"
#include "host/drawing/IDrwEvtHandler.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/drawing/IViewPort.h"

enum class DrawOption : int32_t {
    kMaskOnly = 0x10801,      ///< Only the items' coverage is wanted.
    kStrokeAsEdge = 0x1080B,  ///< On screen, a painted stroke stands in for the frame's edge.
};

/// The settings of one drawing.
class DrawOptions {
public:
    int32_t Get(DrawOption option, int32_t fallback = 0) const {
        const auto found = values_.find(option);
        return found == values_.end() ? fallback : found->second;
    }
    void Set(DrawOption option, int32_t value) { values_[option] = value; }

private:
    std::map<DrawOption, int32_t> values_;
};

/// What one drawing pass draws with. It borrows everything, and each pointer may be nil.
struct GraphicsData {
    IGraphicsPort& port;
    IViewPort* viewPort = nullptr;
    IVoUnknown* view = nullptr;  ///< The window's view, with its selection and its display setting.
    const DrawOptions* options = nullptr;
    IDrwEvtDispatcher* drawManager = nullptr;

    /// Whether a handler claimed the event.
    bool Offer(DrawEvent event, IVoUnknown* object, DrawFlags flags) {
        return drawManager && drawManager->Dispatch(event, {object, *this, flags});
    }
};
