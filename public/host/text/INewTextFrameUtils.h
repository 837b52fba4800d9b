#pragma once

#include "host/database/UIDRef.h"
#include "host/text/TextIDs.h"

class INewTextFrameUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INEWTEXTFRAMEUTILS;

    /// Completes the text of a converted frame, by a value that the host put on the converting command.
    virtual void FinishTextFrame(int32_t request, const UIDRef& textContent) = 0;
};
