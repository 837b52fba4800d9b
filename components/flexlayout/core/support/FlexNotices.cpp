/*
 * Sends word of flex layout activity along three separate ways: a toast for the user, change
 * messages on the session's subject, and usage events for the log. The functions share no state
 * and need no order of calls. Each log function builds its event from a four-part name and a list
 * of properties and hands it to the manager at once, while the on-canvas event goes back to the
 * caller.
 */
#include "flexlayout/core/support/FlexNotices.h"
#include "host/notify/ISubject.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/TqlUsageLoggingManager.h"

namespace {

std::string FilterOf(ConflictLevel level) {
    switch (level) {
        case ConflictLevel::kParent: return "L1-flex-layout";
        case ConflictLevel::kChildren: return "L2-flex-layout";
        // A wrap conflict has no level, so its `ui.filter` is logged as an empty string.
        case ConflictLevel::kWrap: break;
    }
    return {};
}

UsageEvent::Property FromScript() { return {"ui.view_type", "Scripting"}; }

}  // namespace

void ShowConflictToast(FlexConflict conflict) {
    if (const Utils<IFlexLayoutToastUtils> toasts; toasts) toasts->ShowConflictToast(conflict);
}

void BroadcastFlexSettingsChange() {
    const auto session = QuerySession<ISubject>();
    // Without a subject on the session, nothing is sent.
    if (!Verify(session, "thisSub")) return;
    // Observers get two separate changes, the layout one before the contents one, both under the
    // same change ID.
    for (const ClassID change : {kPanelLayoutChange, kPanelContentsChange}) {
        session->Change({change, IID_ISESSIONSETTINGS_CHANGE});
    }
}

void LogFlexConflictEvent(std::string_view value, ConflictLevel level) {
    TqlUsageLoggingManager::LogUsageEvent({{"Creation", "Flex Layout", "apply", "flex-layout-conflict"},
                                           {{"event.value", std::string(value)}, {"ui.filter", FilterOf(level)}}});
}

void LogFlexCreationEvent() {
    TqlUsageLoggingManager::LogUsageEvent(
        {{"Creation", "Flex Layout", "apply", "flex-layout"}, {FromScript(), {"event.count", 0}}});
}

void LogFlexOptionsEvent(std::string_view label) {
    TqlUsageLoggingManager::LogUsageEvent({{"Creation", "Flex Layout", "click", "options"},
                                           {FromScript(), {"event.value", std::string(label)}, {"event.count", 0}}});
}

void LogFlexAutoDetectEvent(bool isOn) {
    TqlUsageLoggingManager::LogUsageEvent({{"Creation", "Flex Layout", "click", "auto-detect"},
                                           {{"event.value", isOn ? "enable" : "disable"}, FromScript()}});
}

UsageEvent FlexOnCanvasEvent(std::string_view value, int32_t count) {
    return {{"Creation", "Flex Layout", "click", "on-canvas"},
            {{"event.count", count}, {"event.value", std::string(value)}}};
}
