/*
 * Sends one event per call to the session's logger, and looks up nothing in the database when that
 * logger is missing or off.
 */
#include "pageitems/basic/objectstyles/commands/StyleUsageLog.h"

#include "host/objectmodel/ISession.h"
#include "host/session/IUsageLogger.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

void LogStyleEvent(const std::string& what, IDataBase* database, UID style) {
    const auto logger = QuerySession<IUsageLogger>();
    if (!logger || !logger->IsEnabled()) return;
    const auto record = Query<IObjectStyleInfo>(database, style);
    UsageEvent event{{"ObjectStyles", "ObjectStyleActions", what}};
    event.Add("StyleUID", static_cast<int64_t>(style.Get()));
    // A UID without a style record is still logged, with an empty name.
    event.Add("StyleName", record ? record->GetName().ToUTF8() : std::string());
    logger->LogEvent(std::move(event));
}
