/*
 * Carries out the commands that store the default container record and the flex preferences in the
 * session. Each takes the record that the caller put on the command and copies it over the
 * session's one. A shared base class sets the target and the undo behaviour.
 */
#include "host/commands/Command.h"
#include "host/objectmodel/ISession.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutPreferences.h"

namespace {

/// Changes the session's workspace, without an undo step of its own.
class FlexSessionCmd : public Command {
public:
    explicit FlexSessionCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {
        // The target is fixed here, so callers such as the facade create these commands without an
        // item.
        SetTarget(PredefinedTarget::kSession);
    }

private:
    // Deliberately sends nothing when a session record changes.
    void DoNotify() override {}
};

class SetAppDefaultsFlexAttrCmd final : public FlexSessionCmd {
public:
    using FlexSessionCmd::FlexSessionCmd;

private:
    void Do() override {
        const auto defaults = QuerySessionPreferences<IFlexLayoutContainerAttributes>();
        // With no session record to write to, the command fails before it reads its own data.
        if (!defaults) return Fail();
        defaults->SetAttributes(Data<IFlexLayoutContainerAttributes>().GetAttributes());
    }
};

class SetFlexPreferencesCmd final : public FlexSessionCmd {
public:
    using FlexSessionCmd::FlexSessionCmd;

private:
    void Do() override {
        const auto preferences = QuerySessionPreferences<IFlexLayoutPreferences>();
        if (!preferences) return Fail();
        preferences->SetPreferences(Data<IFlexLayoutPreferences>().GetPreferences());
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetAppDefaultsFlexAttrCmd, kSetAppDefaultsFlexAttrCmdImpl);
DEFINE_IMPLEMENTATION(SetFlexPreferencesCmd, kSetFlexPreferencesCmdImpl);
