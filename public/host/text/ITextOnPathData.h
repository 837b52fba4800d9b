#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"
#include "pageitems/transform/IScaleObject.h"

class IGraphicsPort;
class IViewPort;

/// On a path that can have text running along it.
class ITextOnPathData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTONPATHDATA;

    /// The object whose `IGraphicFrameData` names the text; none for a path without text.
    virtual UID GetTextOnPathUID() const = 0;

    /// Fits the text to a path whose scaling has just been redefined.
    virtual void FollowRedefinedScaling(IScaleObject::ScaleContext* context) = 0;

    /// Each adds one part of the overset marker to the port's path, at the end of the text.
    virtual void AddOversetBox(IGraphicsPort& port, const IViewPort& viewPort) const = 0;
    virtual void AddOversetMark(IGraphicsPort& port, const IViewPort& viewPort) const = 0;
};
