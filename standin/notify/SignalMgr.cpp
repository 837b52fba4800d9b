#include "host/commands/ErrorUtils.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Services.h"
#include "objectmodel/HostImplementation.h"

namespace {

class SignalMgr final : public CVoUnknown<ISignalMgr> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode Signal(ServiceID service) override {
        service_ = service;
        const ErrorCode earlier = ErrorUtils::VoGetGlobalErrorCode();
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
        for (const auto& responder : QueryServices<IResponder>(service)) {
            responder->Respond(this);
            if (ErrorUtils::HasFailed()) return ErrorUtils::VoGetGlobalErrorCode();
        }
        ErrorUtils::VoSetGlobalErrorCode(earlier);
        return kSuccess;
    }

    ServiceID GetServiceID() const override { return service_; }

private:
    ServiceID service_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SignalMgr);
