/*
 * Reads, sets and clears the fitting options that are stored on the suite's own boss, so no page
 * item is involved. Queries and setting go through the frame content facade, while clearing runs a
 * command on the graphic state attributes. Changes come in through the extension that is
 * registered at the end, which calls the hooks of this class.
 */
#include "host/attributes/AttributeCmdData.h"
#include "host/commands/CmdUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/SelectionExt.h"
#include "pageitems/basic/selection/frames/FrameContentSuite.h"
#include "pageitems/conversion/PageItemConversionIDs.h"

namespace {

// Conversions between frame kinds count as relevant here in addition to the fitting commands.
bool IsConversionCommand(ClassID command) {
    return command == kConvertFrameToItemCmdBoss || command == kConvertItemToFrameCmdBoss ||
           command == kConvertItemToTextCmdBoss;
}

/// The fitting options of new frames. Its boss is the workspace that holds them.
class FrameContentSuiteDefaultCSB final : public FrameContentSuite<kFailure>, public SuiteHooks {
public:
    using FrameContentSuite::FrameContentSuite;

    bool CanApplyFrameFittingOptions() const override { return true; }

    std::optional<FrameFittingOptions> GetFrameFittingOptions() const override {
        return FrameContent()->GetFrameFittingOptions(GetUIDRef(this));
    }

    ErrorCode SetFrameFittingOptions(const FrameFittingOptions& options) override {
        return FrameContent()->SetFrameFittingOptions(GetUIDRef(this), options, /*applyNow=*/true);
    }

    ErrorCode ClearFrameFittingOptions() override {
        // Nothing to clear is a failure in this suite, and no command is run.
        if (!HasFittingAttributes(this)) return kFailure;
        const std::vector<ClassID> classes(kFittingAttributeClasses.begin(), kFittingAttributeClasses.end());
        CmdUtils::AbortableSequence sequence;
        // The command's result goes through the sequence, which ends or aborts accordingly and
        // supplies the return value.
        return sequence.EndOrAbort(
            NewCommand(kClearGfxStateAttrsCmdBoss, GetUIDRef(this)).Set<IGfxStateAttrListData>(classes).Process());
    }

    // Not the protocol that is tested below: that one arrives only when another suite observes it.
    std::vector<VoIID> CreateObservedProtocolList() const { return {kIID}; }

    // Not virtual: it hides the empty hook of `SuiteHooks`, and `SelectionExt` reaches it because
    // it calls through this class. The signature must therefore stay in step with that call.
    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) {
        if (!Verify(broadcast, "FrameContentSuiteDefaultCSB::SelectionAttributeChanged. broadcastData is nil")) return;
        if (message != kSelectionItemsChange || change.protocol != IID_IGRAPHICSTATE_CHANGE) return;
        const ClassID command = GetClass(change.changedBy);
        // Adding the suite's interface to the broadcast marks it as changed; other graphic state
        // changes add nothing.
        if (IsFittingCommand(command) || IsConversionCommand(command)) broadcast->insert(kIID);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FrameContentSuiteDefaultCSB, kFrameContentSuiteDefaultCSBImpl);
DEFINE_IMPLEMENTATION(SelectionExt<FrameContentSuiteDefaultCSB>, kFrameContentSuiteDefaultCSBExtImpl);
