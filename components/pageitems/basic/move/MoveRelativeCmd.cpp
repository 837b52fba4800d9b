#include <unordered_map>

#include "host/commands/CommandData.h"
#include "host/values/ScopedValue.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/move/MoveCmd.h"
#include "pageitems/basic/transform/TransformUsageLog.h"
#include "pageitems/state/Locks.h"
#include "pageitems/transform/IMoveRelativeCmdData.h"

namespace {

/// Moves the unlocked items by one offset, at once or in the live steps of a drag. Only `Do` is checked, and after
/// live steps it does nothing unless the command is restarted.
class MoveRelativeCmd final : public MoveCmd {
public:
    using MoveCmd::MoveCmd;

private:
    void Do() override {
        if (RestartIfAsked()) doneDynamically_ = false;
        if (doneDynamically_) return;
        Verify(Sibling<ICommandChecker>(), "Missing command checker in RotateItemCmd::Do()");
        refusal_ = Check();
        Move();
        Fail(refusal_);
    }

    void DoDynamic() override {
        RestartIfAsked();
        {
            const ScopedValue stepping(inDynamicStep_, true);
            Move();
        }
        doneDynamically_ = true;
        DoNotify();
    }

    /// After a refusal, moves the items back to where they started.
    void Move() {
        const auto* data = Sibling<IMoveRelativeCmdData>();
        if (!data) return Fail();
        if (data->GetFlag()) DoNotify();

        const TransformUsageLog log;
        for (const auto& item : ItemsWith<ITransform>()) {
            if (!IsPositionUnlocked(item)) continue;
            if (refusal_ != kSuccess) {
                PutBack(*item);
            } else if (GetCommandState() < CommandState::kDone) {
                startingMatrices_.try_emplace(GetUID(item), item->GetInnerToParentMatrix());
                MoveOnPasteboard(*item, data->GetOffset());
                log.Record(TransformUsage::kMove, GetUIDRef(item));
            }
        }
    }

    void PutBack(ITransform& item) const {
        const auto start = startingMatrices_.find(GetUID(&item));
        if (start != startingMatrices_.end()) item.SetInnerToParentMatrix(start->second);
    }

    void DoNotify() override {
        if (auto* isDynamicStep = Sibling<IBoolData>()) isDynamicStep->Set(inDynamicStep_);
        MoveCmd::DoNotify();
    }

    std::unordered_map<UID, VoMatrix> startingMatrices_;
    ErrorCode refusal_ = kSuccess;
    bool doneDynamically_ = false;
    bool inDynamicStep_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(MoveRelativeCmd, kMoveRelativeCmdImpl);
