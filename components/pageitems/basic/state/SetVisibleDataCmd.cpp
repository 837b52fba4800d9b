#include "host/commands/Command.h"
#include "host/items/IVisible.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/support/Broadcast.h"

namespace {

/// Shows or hides the listed items.
class SetVisibleDataCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const bool show = Data<IBoolData>().Get();
        for (const auto& item : ItemsWith<IVisible>()) {
            if (item->IsVisible() != show) item->SetVisible(show);
        }
    }

    void DoNotify() override {
        // Items that were left as they stood are named too.
        Broadcast(*this, IID_IVISIBLE, ChangedItemsWith<IVisible>(Items()));
        Broadcast(*this, IID_ILAYOUT_CHANGE);
    }

    VoString CreateName() const override { return Data<IBoolData>().Get() ? "Show Item" : "Hide Item"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetVisibleDataCmd, kSetVisibleDataCmdImpl);
