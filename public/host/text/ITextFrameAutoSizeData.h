#pragma once

#include "host/text/ITextModel.h"

/// Which sides of a frame follow its text.
enum class AutoSizeKind : int32_t { kOff = 0, kHeight = 1, kWidth = 2, kHeightAndWidth = 3, kProportional = 4 };

/// On the text content of a frame: the way from the frame to its story.
class ITextFrameAutoSizeData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFRAMEAUTOSIZEDATA;

    virtual UID GetStoryUID() const = 0;
    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
    virtual InterfacePtr<IFrameList> QueryFrameList() const = 0;

    /// Whether the story begins, or ends, in this frame.
    virtual bool IsFirstInStory() const = 0;
    virtual bool IsLastInStory() const = 0;

    /// The part of the story that the frame shows.
    virtual TextSpan GetShownText() const = 0;

    /// The column that the text leaves the frame by.
    virtual UID GetLastColumnUID() const = 0;

    virtual AutoSizeKind GetAutoSizeKind() const = 0;
    virtual void SetAutoSizeKind(AutoSizeKind kind) = 0;

    /// Brings the text up to date, before a change that relies on where it stands.
    virtual void Recompose() = 0;
};
