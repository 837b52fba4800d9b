#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"

/// A switch of the host's style handling. While it is on, applying no object style clears the style of the items.
class IStyleModeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEMODEUTILS;

    virtual bool IsModeOn() const = 0;
};
