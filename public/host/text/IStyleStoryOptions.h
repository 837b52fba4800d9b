#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// On an object style: the story options that it gives the stories of its frames. Its two switches are those of
/// `IStoryOptions` in that interface's order, right-to-left text first; each may also be left open.
class IStyleStoryOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJSTYLESTORYOPTIONS;

    enum Switch : int32_t { kOpen = 0, kOff = 1, kOn = 2 };

    virtual Switch GetFirstSwitch() const = 0;
    virtual void SetFirstSwitch(Switch value) = 0;
    virtual Switch GetSecondSwitch() const = 0;
    virtual void SetSecondSwitch(Switch value) = 0;
};
