#pragma once

#include <optional>

#include "host/drawing/DrawFlags.h"
#include "host/drawing/DrawOrder.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/CVoUnknown.h"

struct GraphicsData;
class IConcreteSelection;

enum class HandleKind : int32_t { kAdornment = -2, kNone = -1, kBounds = 0 };

/// The handle that a hit test found.
struct HandleRecord {
    HandleKind kind = HandleKind::kNone;
    int32_t id = 0;  ///< The adornment numbers its own handles.
    int32_t count = 1;
    ClassID adornment;

    bool operator==(const HandleRecord&) const = default;
};

/// Handles that are drawn and dragged with those of a selected item. `item` is any interface of that item.
class IAdornmentHandleShape : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IADORNMENTHANDLESHAPE;

    virtual HandleDrawOrder GetDrawOrderBits() const = 0;

    /// The port is in the item's inner coordinates, and is left as it was.
    virtual void DrawAdornmentHandleShape(IVoUnknown* item, HandleDrawOrder order, GraphicsData& graphics,
                                          IConcreteSelection* selection, DrawFlags flags) = 0;

    /// The handle that touches `area`. `skipMainHandle` asks for the lesser handles only.
    virtual std::optional<HandleRecord> HitTest(IVoUnknown* item, HandleDrawOrder order, GraphicsData& graphics,
                                                const VoRect& area, bool skipMainHandle) = 0;

    /// The item's `bounds`, grown to hold the handles.
    virtual VoRect GetPaintedBounds(IVoUnknown* item, const VoRect& bounds) const = 0;

    /// What carries out a drag of the handle, and what describes it; nil for a handle of someone else.
    virtual InterfacePtr<IVoUnknown> QueryTracker(IVoUnknown* item, IVoUnknown* view, const HandleRecord& handle) = 0;
    virtual InterfacePtr<IVoUnknown> QueryHandleData(const HandleRecord& handle) = 0;
};

/// A handle adornment that is never hit. A subclass says at least when it draws, and what.
class CAdornmentHandleShape : public CVoUnknown<IAdornmentHandleShape> {
public:
    using CVoUnknown::CVoUnknown;

    void DrawAdornmentHandleShape(IVoUnknown* item, HandleDrawOrder order, GraphicsData& graphics,
                                  IConcreteSelection* selection, DrawFlags flags) final;

    std::optional<HandleRecord> HitTest(IVoUnknown*, HandleDrawOrder, GraphicsData&, const VoRect&, bool) override {
        return std::nullopt;
    }
    VoRect GetPaintedBounds(IVoUnknown*, const VoRect& bounds) const override { return bounds; }
    InterfacePtr<IVoUnknown> QueryTracker(IVoUnknown*, IVoUnknown*, const HandleRecord&) override { return nullptr; }
    InterfacePtr<IVoUnknown> QueryHandleData(const HandleRecord&) override { return nullptr; }

private:
    virtual void DrawHandles(IVoUnknown* item, HandleDrawOrder order, GraphicsData& graphics,
                             IConcreteSelection* selection, DrawFlags flags) = 0;
};
