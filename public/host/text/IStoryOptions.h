#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"
#include "host/values/VoReal.h"

/// On a story: settings that hold for all of its text.
class IStoryOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTORYOPTIONS;

    /// `kOpticalMarginBoss` when margins are aligned optically, and the type size that they are aligned for.
    virtual ClassID GetMarginAlignment() const = 0;
    virtual VoReal GetMarginSize() const = 0;

    virtual bool IsRightToLeft() const = 0;

    /// Whether flexible layout may only move the story's frames, and never size them.
    virtual bool KeepsFrameSizes() const = 0;
};
