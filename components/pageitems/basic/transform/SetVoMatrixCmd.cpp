#include "host/commands/Command.h"
#include "host/geometry/ITransform.h"
#include "host/items/ItemIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/IVoMatrixListData.h"

namespace {

/// Gives each unlocked item its own inner-to-parent matrix. Nothing is checked: even a singular one is stored.
class SetVoMatrixCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        if (!Verify(HasItems(), "SetVoMatrixCmd got bad item list!")) return;
        const std::vector<VoMatrix>& matrices = Data<IVoMatrixListData>().Get();
        if (std::ssize(matrices) < Items().Length()) return Fail();

        // Views hear of it twice beforehand: `DoNotify` tells them again.
        NotifyViews();
        DoNotify();
        for (int32_t i = 0; i < Items().Length(); ++i) {
            const auto transform = Query<ITransform>(Items().GetRef(i));
            if (transform && IsPositionUnlocked(transform)) transform->SetInnerToParentMatrix(matrices[i]);
        }
    }

    void DoNotify() override {
        Broadcast(*this, kSetVoMatrixCmdBoss, IID_ITRANSFORM_CHANGE);
        NotifyViews();
    }

    void NotifyViews() {
        const auto changes = [](const UIDRef& item) { return Has<ISubject>(item) && IsPositionUnlocked(item); };
        if (std::ranges::any_of(Items(), changes)) Broadcast(*this, kSetVoMatrixCmdBoss, IID_ILAYOUT_CHANGE);
    }

    VoString CreateName() const override { return "Set Item Matrix"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetVoMatrixCmd, kSetVoMatrixCmdImpl);
