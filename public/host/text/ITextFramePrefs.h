#pragma once

#include "host/text/ITextUtils.h"

/// On a workspace: how the text of new stories runs.
class ITextFramePrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEPREFS;

    /// Never asks for a frame grid.
    virtual StoryFlags GetStoryFlags() const = 0;
    virtual void SetStoryFlags(StoryFlags flags) = 0;
};
