#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

class ITextFrameUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEUTILS;

    /// The text content of a frame, or of a text on a path; none for anything else.
    virtual UID GetTextContentUID(const IVoUnknown* item) const = 0;
};
