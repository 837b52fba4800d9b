#pragma once

#include "host/drawing/DrawFlags.h"
#include "host/drawing/DrawOrder.h"
#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/CVoUnknown.h"

struct GraphicsData;
class IShape;

/// Paints something beside or over an item. Items store only its class, so it keeps no state of its own.
class IAdornmentShape : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IADORNMENTSHAPE;

    /// Every moment at which it draws.
    virtual AdornmentDrawOrder GetDrawOrderBits() const = 0;

    /// Sorts it among the adornments of the same moment.
    virtual VoReal GetPriority() const = 0;

    /// The port is in the item's inner coordinates, and is left as it was.
    virtual void DrawAdornment(IShape* item, AdornmentDrawOrder order, GraphicsData& graphics, DrawFlags flags) = 0;
};

/// An adornment of priority 0. A subclass says when it draws, and what.
class CAdornmentShape : public CVoUnknown<IAdornmentShape> {
public:
    using CVoUnknown::CVoUnknown;

    VoReal GetPriority() const override { return 0; }
    void DrawAdornment(IShape* item, AdornmentDrawOrder order, GraphicsData& graphics, DrawFlags flags) final;

private:
    virtual void Draw(IShape* item, AdornmentDrawOrder order, GraphicsData& graphics, DrawFlags flags) = 0;
};
