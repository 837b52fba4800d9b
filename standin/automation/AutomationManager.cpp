/*
 * Tells whether user actions are to be recorded, and lets just one action at a time claim the
 * recording.
 */
#include "host/automation/IAutomationManager.h"
#include "objectmodel/HostImplementation.h"

namespace {

class AutomationManager final : public CVoUnknown<IAutomationManager> {
public:
    using CVoUnknown::CVoUnknown;

    void SetRecording(bool recording) override { recording_ = recording; }
    bool IsRecording() const override { return recording_; }
    void SetBusy(bool busy) override { busy_ = busy; }
    bool IsBusy() const override { return busy_; }

private:
    // The claim is made only when recording and not busy, and succeeds only if no action holds it.
    // `EndAction` does not count, so it is for the successful claimant alone.
    bool BeginAction() override { return recording_ && !busy_ && !std::exchange(inAction_, true); }
    void EndAction() override { inAction_ = false; }

    bool recording_ = false;
    bool busy_ = false;
    bool inAction_ = false;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(AutomationManager);
