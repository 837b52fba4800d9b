#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"

class ILayoutUpdateStateUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTUPDATESTATEUTILS;

    /// While true, nothing is laid out automatically, and nothing is made up for afterwards.
    virtual bool IsLayoutUpdateSuspended() const = 0;
};
