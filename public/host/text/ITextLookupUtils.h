#pragma once

#include "host/text/ITextFrameAutoSizeData.h"

class ITextLookupUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTLOOKUPUTILS;

    /// The text inside a frame; nil for an item without text, and for nil.
    virtual InterfacePtr<ITextFrameAutoSizeData> QueryTextContent(const IVoUnknown* item) const = 0;
};
