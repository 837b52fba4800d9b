#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"

/// A utility that the host may lack, in which case locks are reported.
class ILockReportingUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILOCKREPORTINGUTILS;

    /// Whether the user is told that an item is locked in place.
    virtual bool AreLocksReported() const = 0;
};
