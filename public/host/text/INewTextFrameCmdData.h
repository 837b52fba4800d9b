#pragma once

#include "host/text/ITextUtils.h"

/// The groups of settings that a text frame has.
enum class TextFrameSettings : int32_t {
    kGeneral = 0,
    kBaselineGrid = 1,
    kAutoSize = 2,
    kFootnotes = 3,
    kColumnRules = 4,
};

/// The data of the command that `ITextUtils::CreateTextFrameCommand` makes.
class INewTextFrameCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INEWTEXTFRAMECMDDATA;

    virtual void Set(StoryFlags flags) = 0;
    virtual StoryFlags GetStoryFlags() const = 0;

    /// Takes one group from an object's `IID_ITEXTFRAMEOPTIONSDATA`, in place of the defaults. Nil changes nothing.
    virtual void TakeSettings(TextFrameSettings group, const IVoUnknown* options) = 0;
    virtual void SetParagraphStyle(UID style) = 0;
};
