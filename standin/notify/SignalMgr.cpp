/*
 * Calls the responders of a service in turn and records the global error code after each. The
 * first failure ends the round. Responders get the manager itself, from which they can ask the
 * service and the results so far.
 */
#include <unordered_map>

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
        // Cleared so that an error from before the signal is not taken for a responder's.
        ErrorUtils::VoSetGlobalErrorCode(kSuccess);
        results_.clear();
        for (const auto& responder : QueryServices<IResponder>(service)) {
            responder->Respond(this);
            results_[GetClass(responder)] = ErrorUtils::VoGetGlobalErrorCode();
            // A failure stays in the global error code; only a round without one puts the earlier
            // code back.
            if (ErrorUtils::HasFailed()) return ErrorUtils::VoGetGlobalErrorCode();
        }
        ErrorUtils::VoSetGlobalErrorCode(earlier);
        return kSuccess;
    }

    ServiceID GetServiceID() const override { return service_; }

    ErrorCode GetResponderResult(ClassID responder) const override {
        const auto result = results_.find(responder);
        // A responder that has not run in this round also reads as kSuccess.
        return result == results_.end() ? kSuccess : result->second;
    }

private:
    ServiceID service_;
    std::unordered_map<ClassID, ErrorCode> results_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SignalMgr);
