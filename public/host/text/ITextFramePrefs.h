#pragma once

#include "host/text/ITextUtils.h"
#include "host/text/TextFrameOptions.h"

/// On a workspace: how the text of new stories runs, and the general options of new text frames. On a frame's text
/// content: that frame's general options (its story flags mean nothing there).
class ITextFramePrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEPREFS;

    /// Never asks for a frame grid.
    virtual StoryFlags GetStoryFlags() const = 0;
    virtual void SetStoryFlags(StoryFlags flags) = 0;

    /// Columns, insets, wrap, vertical justification, first baseline and auto-size. Stores only what differs; belongs
    /// inside a command.
    virtual const TextFrameGeneralOptions& GetGeneralOptions() const = 0;
    virtual void SetGeneralOptions(const TextFrameGeneralOptions& options) = 0;
};
