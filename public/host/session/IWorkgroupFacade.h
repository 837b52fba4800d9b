#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/plugins/FvFile.h"
#include "host/session/SessionIDs.h"
#include "host/values/ErrorCode.h"

/// The managed-file layer: files that a workgroup shares, checked in and out of a store.
class IWorkgroupFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IWORKGROUPFACADE;

    /// Hands a file that was written to the store. `options` and `reason` are the store's.
    virtual ErrorCode CheckIn(const FvFile& file, int32_t options, int32_t reason) = 0;
    /// Brings the store's latest version of a file before it is read. A failure may also set the global error code.
    virtual ErrorCode EnsureLatestVersion(const FvFile& file) = 0;
};
