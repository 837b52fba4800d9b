#include "host/automation/AutomationContext.h"

#include "host/automation/IAutomationManager.h"
#include "host/automation/IRecordedTransformActions.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"

AutomationContext::AutomationContext(UserActionCategory category) : category_(category) {
    const auto manager = QuerySession<IAutomationManager>();
    if (manager && manager->BeginAction()) manager_ = manager;
}

AutomationContext::~AutomationContext() {
    if (manager_) manager_->EndAction();
}

InterfacePtr<IScriptRequestData> AutomationContext::CreateRequest() const {
    return ShouldRecord() ? CreateObject<IScriptRequestData>(kScriptRequestDataBoss) : nullptr;
}

void AutomationContext::RecordUserEvent() {
    if (!ShouldRecord() || atoms_.empty()) return;
    auto action = CreateObject<IRecordedAction>(kRecordedActionBoss);
    action->Set(category_, std::exchange(atoms_, {}));
    Utils<IRecordedTransformActions>()->PushAction(std::move(action));
}
