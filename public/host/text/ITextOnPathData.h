#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// On a path that can have text running along it.
class ITextOnPathData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTONPATHDATA;

    /// The object whose `IGraphicFrameData` names the text; none for a path without text.
    virtual UID GetTextOnPathUID() const = 0;
};
