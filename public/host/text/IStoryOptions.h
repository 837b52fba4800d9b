#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// On a story: settings that hold for all of its text.
class IStoryOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTORYOPTIONS;

    /// Whether flexible layout may only move the story's frames, and never size them.
    virtual bool KeepsFrameSizes() const = 0;
};
