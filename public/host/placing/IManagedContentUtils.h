#pragma once

#include "host/database/UIDRef.h"
#include "host/placing/PlacingIDs.h"

/// Knows the content that a workflow manages. It counts only while the host also has `IID_IWORKFLOWUTILS`; the
/// stand-in has neither.
class IManagedContentUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMANAGEDCONTENTUTILS;

    virtual bool IsManaged(const UIDRef& item) const = 0;
};
