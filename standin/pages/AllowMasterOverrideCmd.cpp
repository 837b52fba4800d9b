/*
 * Sets on each item of the command whether it may be overridden, as told by one integer in the
 * command's data.
 */
#include "commands/SettingCmd.h"
#include "host/document/IMasterOverrideState.h"
#include "host/document/IMasterOverrideable.h"
#include "objectmodel/HostImplementation.h"

namespace {

class AllowMasterOverrideCmd final : public SettingCmd<IMasterOverrideable> {
public:
    using SettingCmd::SettingCmd;

private:
    void Change(IMasterOverrideable& item) override {
        // Only kForbidMasterOverrides forbids; any other number allows.
        item.SetAllowsOverride(Data<IIntData>().Get() != kForbidMasterOverrides);
    }
    VoString CreateName() const override { return "Allow Master Item Overrides"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(AllowMasterOverrideCmd);
