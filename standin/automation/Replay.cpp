#include "automation/Replay.h"

#include "host/automation/IAutomationManager.h"
#include "host/commands/CmdUtils.h"
#include "host/items/LockedItems.h"
#include "host/objectmodel/ISession.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptEngine.h"

namespace {

struct ReplayedMethod {
    RequestTag tag;
    ScriptID id;
    const char* name;
};

constexpr ReplayedMethod kMethods[] = {
    {kTransformRequestTag, m_Transform, "Transform"},
    {kResizeRequestTag, m_Resize, "Resize"},
    {kFitRequestTag, m_Fit, "Fit"},
};

/// Requests were recorded in the newest form and in points, whatever the script that repeats them speaks.
const ScriptEngine kEngine{.context = {.client = kSelectionScriptClient}, .objectMode = ObjectMode::kAsSelection};

/// Keeps a replay from being recorded.
class BusyScope {
public:
    BusyScope() { manager_->SetBusy(true); }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() { manager_->SetBusy(wasBusy_); }

private:
    InterfacePtr<IAutomationManager> manager_ = QuerySession<IAutomationManager>();
    bool wasBusy_ = manager_->IsBusy();
};

ErrorCode ReplaceByCopies(ScriptList& targets) {
    const ScriptAnswer copies = kEngine.Call(targets, m_Duplicate);
    targets = copies.value.GetObjectList().value_or(ScriptList());
    return copies.error;
}

/// An action that was made on copies leaves new ones as the targets of the actions after it.
ErrorOr<VoString> ReplayAction(const IRecordedAction& action, ScriptList& targets) {
    const auto isOnCopies = [](const AutomationEventAtom& atom) {
        return atom.targeting.bindPolicy == AutomationTargetingData::BindPolicy::kPreviousResult;
    };
    if (std::ranges::any_of(action.GetEventAtoms(), isOnCopies)) {
        if (const ErrorCode error = ReplaceByCopies(targets)) return Failure{error};
    }
    VoString name;
    for (const auto& [targeting, request] : action.GetEventAtoms()) {
        if (request->GetTag() == kSelectCopiesRequestTag) continue;
        const ReplayedMethod* method = std::ranges::find(kMethods, request->GetTag(), &ReplayedMethod::tag);
        if (method == std::end(kMethods)) return Failure{kScriptUnsupportedError};
        const ScriptAnswer answer = kEngine.Call(targets, method->id, request->GetParameters());
        if (answer.error != kSuccess) return Failure{answer.error};
        name = method->name;
    }
    return name;
}

}  // namespace

ErrorOr<std::vector<VoString>> ReplayActions(std::span<const InterfacePtr<IRecordedAction>> actions,
                                             const UIDList& items) {
    std::vector<VoString> names;
    if (AreItemsAllLocked(items)) return names;
    const BusyScope busy;
    CmdUtils::SequenceContext sequence("Transform Again");
    ScriptList targets = ItemsWith<IScript>(items);
    for (const auto& action : actions) {
        const auto name = ReplayAction(*action, targets);
        if (!name) return Failure{sequence.End(name.Error())};
        names.push_back(*name);
    }
    if (const ErrorCode error = sequence.End()) return Failure{error};
    return names;
}
