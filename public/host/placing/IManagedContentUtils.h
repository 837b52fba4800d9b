#pragma once

#include "host/database/UIDRef.h"
#include "host/placing/PlacingIDs.h"
#include "host/values/VoString.h"

/// A utility of a host that shares content with other editors: it knows what a workflow manages. Its answer about an
/// item counts only while the host also has `IID_IWORKFLOWUTILS`. The stand-in has neither.
class IManagedContentUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMANAGEDCONTENTUTILS;

    virtual bool IsManaged(const UIDRef& item) const = 0;
    /// Whether a linked resource at `location` is shared.
    virtual bool IsManagedLocation(const VoString& location) const = 0;
};
