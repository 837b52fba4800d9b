#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/geometry/VoRect.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/session/AssetLibrary.h"
#include "host/session/CAlert.h"
#include "host/session/FolvaneSessionDataManager.h"
#include "host/session/ITransformUsageRecorder.h"
#include "host/session/SessionIDs.h"
#include "host/session/UsageEvent.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleLayoutUtils.h"
#include "host/values/ErrorCode.h"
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
    int itemsBegun = 0;                                         ///< Calls around the work on one item, as are the next.
    int itemsEnded = 0;
};

/// Stands in for the asset library, its panel and the image exporter. The session has the library and the store of
/// waiting requests only when they are switched on before anyone asks for them.
struct AssetLibraryRecorder {
    struct Event {
        std::string name;
        int32_t flag;
        std::string applicationCode;
        uint64_t reserved;
        std::string payload;
        bool operator==(const Event&) const = default;
    };

    bool isInstalled = false;
    bool keepsPendingRequests = false;
    bool hasPanel = true;
    bool isPanelReady = true;
    bool exportFails = false;  ///< The exporter then fails after it has made its file.

    std::vector<Event> events;
    std::vector<std::pair<IAssetLibraryRequests::Kind, std::string>> pendingRequests;
    std::vector<std::pair<PanelHandle, bool>> shownPanels;
    std::vector<std::string> exportedFiles;
};

/// What the smart-crop engine is to answer, for tests of those who ask it.
enum class SmartCropAnswer {
    kComputed,
    kFailure,       ///< A status other than 0.
    kException,     ///< A thrown text.
    kOneCandidate,  ///< Only the first candidate.
    kEmptyFirst,    ///< A first candidate of no width.
    kGivenFirst,    ///< `givenFirstCrop` in place of the first candidate computed.
};

/// One notice to `IStyleLayoutUtils`.
struct StyleNoticeRecord {
    IDataBase* database;
    UID style;
    IStyleLayoutUtils::StyleNotice notice;

    bool operator==(const StyleNoticeRecord&) const = default;
};

/// Stands in for the progress bar of a long task, such as a load of styles.
struct ProgressRecorder {
    int checks = 0;                    ///< How often a task asked whether the user had stopped it.
    std::optional<int> cancelAtCheck;  ///< The user stops the task at that check, counting from 1.
};

/// Stands in for the managed-file layer, which keeps no store of its own.
struct WorkgroupRecorder {
    std::vector<std::string> checkedIn;  ///< The files handed to the store, as are the next, in order.
    std::vector<std::string> refreshed;
    ErrorCode checkInAnswer = kSuccess;
    ErrorCode latestVersionAnswer = kSuccess;  ///< Also becomes the global error code when it is not `kSuccess`.
};

/// What lies behind the free functions of "host/session". It is on the session's boss, so each session starts afresh.
class SessionFacilities final : public CVoUnknown<IVoUnknown> {
public:
    static constexpr VoIID kIID{HashName("SessionFacilities")};

    using CVoUnknown::CVoUnknown;

    /// A session must be running.
    static SessionFacilities& Current();

    static std::string HostLibraryFolder();

    VoLocaleId locale;
    bool isGenerativeAltTextEnabled = false;
    std::map<FolvaneSessionDataManager::Key, FolvaneSessionDataManager::Value> data;
    AlertRecorder alerts;
    UsageRecorder usage;
    AssetLibraryRecorder assetLibrary;
    SmartCropAnswer smartCropAnswer = SmartCropAnswer::kComputed;
    VoRect givenFirstCrop;           ///< In pixels, for `SmartCropAnswer::kGivenFirst`.
    std::string faceDetectorFolder;  ///< As the engine was last told.
    /// Where `FileUtils` says the application lies; at first the folder of the stand-in's library.
    std::optional<std::string> installationFolder = HostLibraryFolder();
    std::vector<IDataBase*> endedLayoutEdits;     ///< From `ILayoutPageUtils`; this host adjusts no layout.
    std::vector<StyleNoticeRecord> styleNotices;  ///< From `IStyleLayoutUtils`, which lays out no styles.
    ProgressRecorder progress;
    WorkgroupRecorder workgroup;
    /// The file that each open document was last opened from or saved to.
    std::map<const IDataBase*, std::filesystem::path> documentFiles;
    /// The unit of stroke weights that every `IMeasurementPrefs` of this host answers.
    ClassID strokeUnit = kPointsUnit;
};
