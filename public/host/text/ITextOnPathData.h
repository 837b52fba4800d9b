#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"
#include "pageitems/transform/IScaleObject.h"

/// On a path that can have text running along it.
class ITextOnPathData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTONPATHDATA;

    /// The object whose `IGraphicFrameData` names the text; none for a path without text.
    virtual UID GetTextOnPathUID() const = 0;

    /// Fits the text to a path whose scaling has just been redefined.
    virtual void FollowRedefinedScaling(IScaleObject::ScaleContext* context) = 0;
};
