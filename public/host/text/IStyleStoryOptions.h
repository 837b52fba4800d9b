#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"
#include "host/values/VoReal.h"

/// On an object style: the story options that it gives the stories of its frames, those of `IStoryOptions` in that
/// interface's order. Its two switches, right-to-left text first, may also be left open; the margin alignment is
/// always given. At first the margins are not aligned, for a type size of 12 points, and both switches are open.
class IStyleStoryOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJSTYLESTORYOPTIONS;

    enum Switch : int32_t { kOpen = 0, kOff = 1, kOn = 2 };

    /// `kOpticalMarginBoss` when margins are aligned optically, else `kInvalidClass`.
    virtual ClassID GetMarginAlignment() const = 0;
    virtual void SetMarginAlignment(ClassID alignment) = 0;
    virtual VoReal GetMarginSize() const = 0;
    virtual void SetMarginSize(VoReal size) = 0;

    virtual Switch GetFirstSwitch() const = 0;
    virtual void SetFirstSwitch(Switch value) = 0;
    virtual Switch GetSecondSwitch() const = 0;
    virtual void SetSecondSwitch(Switch value) = 0;
};
