#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// On a text that runs along a path.
class ITextOnPathItem : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTONPATHITEM;

    /// The item whose path it is.
    virtual UID GetPathItemUID() const = 0;
};
