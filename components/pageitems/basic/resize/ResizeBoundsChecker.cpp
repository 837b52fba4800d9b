#include "host/commands/Command.h"
#include "host/geometry/IBoundsData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/resize/ResizePlan.h"
#include "pageitems/resize/IResizeItemsCmdData.h"

namespace {

/// For callers that want to know beforehand. The command validates the plan that it carries out, and never asks.
class ResizeBoundsChecker final : public CCommandChecker {
public:
    using CCommandChecker::CCommandChecker;

private:
    ErrorCode DoCheckCommand(const ICommand& command) const override {
        if (command.GetItemList().IsEmpty()) return kSuccess;
        const auto* data = Sibling<IResizeItemsCmdData>();
        return data ? ValidateResize(PlanResize(command.GetItemList(), *data), Sibling<IBoundsData>()) : kFailure;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ResizeBoundsChecker, kResizeBoundsCheckerImpl);
