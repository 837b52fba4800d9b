#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// On a frame list: how the story runs in all of its frames.
class IMultiColumnTextFrame : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMULTICOLUMNTEXTFRAME;

    /// Whether lines run downwards, and follow each other from right to left.
    virtual bool IsVertical() const = 0;
    virtual bool IsRightToLeft() const = 0;
    virtual bool HasFrameGrid() const = 0;

    /// Whether a parcel of the story's `ITextParcelList` is out of date.
    virtual bool AwaitsComposition(UID parcel) const = 0;
};
