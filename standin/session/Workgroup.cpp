#include "host/commands/ErrorUtils.h"
#include "host/session/ISessionErrorState.h"
#include "host/session/IWorkgroupFacade.h"
#include "objectmodel/HostImplementation.h"
#include "session/SessionFacilities.h"

namespace {

/// This host shares no files: it notes what it is handed and answers what a test sets.
class WorkgroupFacade final : public CVoUnknown<IWorkgroupFacade> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode CheckIn(const FvFile& file, int32_t, int32_t) override {
        auto& workgroup = SessionFacilities::Current().workgroup;
        workgroup.checkedIn.push_back(file.GetTString());
        return workgroup.checkInAnswer;
    }

    ErrorCode EnsureLatestVersion(const FvFile& file) override {
        auto& workgroup = SessionFacilities::Current().workgroup;
        workgroup.refreshed.push_back(file.GetTString());
        if (workgroup.latestVersionAnswer != kSuccess) ErrorUtils::VoSetGlobalErrorCode(workgroup.latestVersionAnswer);
        return workgroup.latestVersionAnswer;
    }
};

/// The error that is waiting is the global error code, which this host tells nobody.
class SessionErrorState final : public CVoUnknown<ISessionErrorState> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsErrorPending() const override { return ErrorUtils::VoGetGlobalErrorCode() != kSuccess; }
    void ClearError() override { ErrorUtils::VoSetGlobalErrorCode(kSuccess); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(WorkgroupFacade);
DEFINE_HOST_IMPLEMENTATION(SessionErrorState);
