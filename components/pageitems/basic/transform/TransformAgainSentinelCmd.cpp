#include "host/automation/IRecordedTransformActions.h"
#include "host/commands/Command.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/transform/TransformAgainInvalHandler.h"

namespace {

/// Marks one recorded transformation. It makes no undo step, and so joins that of the transformation.
class TransformAgainSentinelCmd final : public Command {
public:
    explicit TransformAgainSentinelCmd(IVoUnknown* boss) : Command(boss, Undoability::kAutoUndo) {}

private:
    void Do() override {
        auto* handler =
            static_cast<TransformAgainInvalHandler*>(DBUtils::GetInvalHandler(GetTarget(), kTransformAgainHandlerID));
        if (handler) handler->StartRecording(Utils<IRecordedTransformActions>()->GetGenerationID());
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformAgainSentinelCmd, kTransformAgainSentinelCmdImpl);
