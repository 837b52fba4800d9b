/*
 * Copies two flags from the preferences object that travels with the command to the session's own,
 * so a caller fills in the command's object before processing it.
 */
#include "host/commands/Command.h"
#include "host/objectmodel/ISession.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/export/IAccessibilityPrefs.h"

namespace {

/// Gives the session's accessibility preferences both flags of those on the command.
class SetAccessibilityPrefsCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override { SetTarget(PredefinedTarget::kSession); }

    void Do() override {
        const auto* values = Sibling<IAccessibilityPrefs>();
        const auto prefs = QuerySessionPreferences<IAccessibilityPrefs>();
        if (!values || !prefs) return;
        // Both flags are written each time: to change one, the caller must put the present value
        // of the other on the command.
        prefs->SetFirstFlag(values->GetFirstFlag());
        prefs->SetSecondFlag(values->GetSecondFlag());
    }

    VoString CreateName() const override { return "kSetAccessibilityPrefsString"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetAccessibilityPrefsCmd, kSetAccessibilityPrefsCmdImpl);
