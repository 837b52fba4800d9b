/*
 * Collects the event atoms of one user action and pushes them as a recorded action. Recording is
 * claimed from the manager on construction and given back on destruction. Items are kept as
 * fingerprints taken before and after the action, by which a later replay can tell whether two
 * actions follow on from each other.
 */
#include "host/automation/AutomationContext.h"

#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/database/UIDList.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"

namespace {

uint64_t Scrambled(uint64_t bits) {
    // Both factors are odd, so every step can be reversed and two different inputs never give the
    // same result.
    for (const uint64_t factor : {0xBF58'476D'1CE4'E5B9, 0x94D0'49BB'1331'11EB}) bits = (bits ^ bits >> 30) * factor;
    return bits ^ bits >> 31;
}

/// The same in any order. Thousands of actions are kept, and each may be on thousands of items.
uint64_t FingerprintOf(const UIDList& items) {
    const uint64_t document = Scrambled(std::hash<const IDataBase*>()(items.GetDataBase()));
    uint64_t sum = 0;
    // Each UID is scrambled before adding, or items 1 and 4 would match items 2 and 3. The sum may
    // wrap around, and an empty list gives 0.
    for (const UIDRef item : items) sum += Scrambled(document + item.uid.Get());
    return sum;
}

}  // namespace

AutomationContext::AutomationContext(UserActionCategory category) : category_(category) {
    const auto manager = QuerySession<IAutomationManager>();
    // The manager is kept only if the claim succeeded, so a nested context does not end the outer
    // one's action in its destructor.
    if (manager && manager->BeginAction()) manager_ = manager;
}

AutomationContext::AutomationContext(UserActionCategory category, const UIDList& items) : AutomationContext(category) {
    // The items count as unchanged until `SetResultItems` says otherwise.
    if (ShouldRecord()) items_.before = items_.after = FingerprintOf(items);
}

AutomationContext::~AutomationContext() {
    if (manager_) manager_->EndAction();
}

InterfacePtr<IScriptRequestData> AutomationContext::CreateRequest() const {
    return ShouldRecord() ? CreateObject<IScriptRequestData>(kScriptRequestDataBoss) : nullptr;
}

void AutomationContext::AddEventAtom(AutomationTargetingData targeting, RequestFill fill) {
    if (!ShouldRecord()) return;
    atoms_.push_back({targeting, nullptr});
    // Keeps fills at the same index as their atoms; an atom without one gets an empty fill.
    fills_.resize(atoms_.size());
    fills_.back() = std::move(fill);
}

void AutomationContext::SetResultItems(const UIDList& items) { items_.after = FingerprintOf(items); }

void AutomationContext::RecordUserEvent() {
    if (!ShouldRecord() || atoms_.empty()) return;
    auto action = CreateObject<IRecordedAction>(kRecordedActionBoss);
    // The exchange leaves both lists empty, so a second call records nothing until atoms are added
    // again.
    action->Set(category_, items_, std::exchange(atoms_, {}), std::exchange(fills_, {}));
    Utils<IRecordedTransformActions>()->PushAction(std::move(action));
}
