#pragma once

#include "host/text/ITextModel.h"

/// One column of a text frame: an entry of its story's frame list.
class ITextFrameColumn : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMECOLUMN;

    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
};
