#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/session/CAlert.h"
#include "host/session/FolvaneSessionDataManager.h"
#include "host/session/ITransformUsageRecorder.h"
#include "host/session/UsageEvent.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "objectmodel/BossTable.h"

/// Stands in for the user at an alert.
struct AlertRecorder {
    std::vector<VoString> shown;
    std::deque<CAlert::Answer> answers;  ///< For the next alerts that ask. Once they are used up, "OK".
    std::set<CAlert::DontShowAgainID> switchedOff;
};

/// Stands in for the usage logs.
struct UsageRecorder {
    bool isLoggerEnabled = false;
    std::vector<UsageEvent> loggerEvents;   ///< From `IUsageLogger`.
    std::vector<UsageEvent> featureEvents;  ///< From `TqlUsageLoggingManager`.

    bool recordsTransforms = false;
    std::vector<std::pair<TransformUsage, UIDRef>> transforms;  ///< From `ITransformUsageRecorder`.
};

/// One notice to `IStyleLayoutUtils`.
struct StyleNoticeRecord {
    IDataBase* database;
    UID style;
    IStyleLayoutUtils::StyleNotice notice;

    bool operator==(const StyleNoticeRecord&) const = default;
};

/// What lies behind the free functions of "host/session". It is on the session's boss, so each session starts afresh.
class SessionFacilities final : public CVoUnknown<IVoUnknown> {
public:
    static constexpr VoIID kIID{HashName("SessionFacilities")};

    using CVoUnknown::CVoUnknown;

    /// A session must be running.
    static SessionFacilities& Current();

    VoLocaleId locale;
    bool isGenerativeAltTextEnabled = false;
    std::map<FolvaneSessionDataManager::Key, FolvaneSessionDataManager::Value> data;
    AlertRecorder alerts;
    UsageRecorder usage;
    std::vector<IDataBase*> endedLayoutEdits;     ///< From `ILayoutPageUtils`; this host adjusts no layout.
    std::vector<StyleNoticeRecord> styleNotices;  ///< From `IStyleLayoutUtils`, which lays out no styles.
};
