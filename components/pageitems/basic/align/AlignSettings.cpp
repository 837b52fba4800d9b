#include "host/commands/Command.h"
#include "host/notify/ISubject.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/align/AlignCommands.h"

namespace {

class AlignSettings final : public CVoUnknown<IActionIDData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetActionID(AlignToAction action) override { Store(action_, action); }
    AlignToAction GetActionID() const override { return action_; }

    void ReadWrite(IVoStream& stream) { stream.XferAs<int32_t>(action_); }

private:
    AlignToAction action_ = AlignToAction::kSelection;
};

class AlignTypeCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        if (const auto settings = QuerySessionPreferences<IActionIDData>()) {
            settings->SetActionID(static_cast<AlignToAction>(Data<IIntData>().Get()));
        }
    }

    void DoNotify() override {
        if (const auto workspace = QuerySessionPreferences<ISubject>()) {
            workspace->ModelChange({kAlignSettingsChange, IID_IACTIONIDDATA});
        }
    }

    VoString CreateName() const override { return "Aln_Type"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(AlignSettings, kAlignSettingsImpl);
DEFINE_IMPLEMENTATION(AlignTypeCmd, kAlignTypeCmdImpl);
