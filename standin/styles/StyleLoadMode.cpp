#include <set>

#include "host/commands/Command.h"
#include "host/styles/IStyleLoadMode.h"
#include "host/styles/StyleCmdData.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StyleLoadMode final : public CVoUnknown<IStyleLoadMode> {
public:
    using CVoUnknown::CVoUnknown;

    void SetLoading(VoIID styleType, bool loading) override {
        if (loading) {
            loading_.insert(styleType);
        } else {
            loading_.erase(styleType);
        }
    }
    bool IsLoading(VoIID styleType) const override { return loading_.contains(styleType); }

private:
    std::set<VoIID> loading_;
};

/// Opens or closes a load of one kind of style into the workspaces of its item list.
class StyleLoadModeCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const bool loading = Data<IBoolData>().Get();
        const VoIID styleType = Data<IInterfaceIDData>().Get();
        for (const auto& mode : ItemsWith<IStyleLoadMode>()) mode->SetLoading(styleType, loading);
    }
    VoString CreateName() const override { return "Load Styles"; }
};

using InterfaceIDData = CValueData<IInterfaceIDData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleLoadMode);
DEFINE_HOST_IMPLEMENTATION(StyleLoadModeCmd);
DEFINE_HOST_IMPLEMENTATION(InterfaceIDData);
