#include "pageitems/basic/transform/TransformAgainInvalHandler.h"

#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"

namespace {

bool IsAutomationBusy() {
    const auto manager = QuerySession<IAutomationManager>();
    return Verify(manager, "iAutomationMgr != nil") && manager->IsBusy();
}

/// Holds the actions of one undo step while that step is undone.
class TransformAgainInvalCookie final : public IInvalCookie {
public:
    TransformAgainInvalCookie(int32_t generationID, int32_t actionCount)
        : generationID_(generationID), actionCount_(actionCount) {
        Verify(actionCount > 0, "actionCounts > 0");
        Verify(generationID > 0, "generationID > 0");
    }

    ~TransformAgainInvalCookie() override {
        for (const auto& action : savedActions_) action->Discard();
    }

    void Undo() override {
        if (IsAutomationBusy()) return;
        const Utils<IRecordedTransformActions> recorded;
        // A list that was started after this step goes whole.
        const int32_t listed = recorded->GetActionCount();
        const int32_t count = recorded->GetGenerationID() == generationID_ ? std::min(actionCount_, listed) : listed;

        Verify(savedActions_.empty(), "fSavedActions.empty ()");
        for (int32_t i = 0; i < count; ++i) savedActions_.push_back(recorded->PopLastAction());
    }

    void Redo() override {
        const Utils<IRecordedTransformActions> recorded;
        if (IsAutomationBusy() || recorded->GetGenerationID() != generationID_) return;

        Verify(!savedActions_.empty(), "!fSavedActions.empty ()");
        for (; !savedActions_.empty(); savedActions_.pop_back()) recorded->PushAction(savedActions_.back());
    }

private:
    int32_t generationID_;
    int32_t actionCount_;
    std::vector<InterfacePtr<IRecordedAction>> savedActions_;  ///< Newest first.
};

}  // namespace

bool TransformAgainInvalHandler::StartRecording(int32_t generationID) {
    collecting_ = collecting_ || DBUtils::StartCollectingInvals(database_, *this);
    if (!collecting_) return false;
    if (std::exchange(generationID_, generationID) != generationID) actionCount_ = 0;
    ++actionCount_;
    return true;
}

std::unique_ptr<IInvalCookie> TransformAgainInvalHandler::EndCollecting() {
    if (!Verify(std::exchange(collecting_, false), "Unbalanced inval handler Start/End recording")) return nullptr;
    return std::make_unique<TransformAgainInvalCookie>(std::exchange(generationID_, kNoGeneration),
                                                       std::exchange(actionCount_, 0));
}
