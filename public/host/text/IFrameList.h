#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// The columns that a story flows through, in order.
class IFrameList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMELIST;

    virtual int32_t GetFrameCount() const = 0;

    /// None outside the list.
    virtual UID GetNthFrameUID(int32_t index) const = 0;
};
