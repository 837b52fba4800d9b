#pragma once

#include "host/text/ITextUtils.h"

/// The data of the command that `ITextUtils::CreateTextFrameCommand` makes.
class INewTextFrameCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INEWTEXTFRAMECMDDATA;

    virtual void Set(StoryFlags flags) = 0;
    virtual StoryFlags GetStoryFlags() const = 0;
};
