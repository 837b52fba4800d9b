#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

class IGraphicsPort;

/// On a frame: its outline, in inner coordinates.
class IContentDrawing : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICONTENTDRAWING;

    /// Drops the port's path, and narrows its clip to the inside of the frame.
    virtual void ClipToOutline(IGraphicsPort& port) const = 0;

    /// Adds the outline to the port's path.
    virtual void AddOutline(IGraphicsPort& port) const = 0;
};
