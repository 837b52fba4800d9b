/*
 * Backs the session's loggers, locale, feature flag, data store and alerts with one object on the
 * session's boss. Each call fetches that object anew and reads or changes a field of it, so a
 * change made through one entry point is seen by the others. A session must therefore be running
 * for all of them but `HostLibraryFolder`, which asks the dynamic loader instead.
 */
#include "session/SessionFacilities.h"

#include <dlfcn.h>

#include <filesystem>

#include "host/objectmodel/ISession.h"
#include "host/session/FeatureFlagStatus.h"
#include "host/session/IUsageLogger.h"
#include "host/session/TqlUsageLoggingManager.h"
#include "objectmodel/HostImplementation.h"

namespace {

SessionFacilities& Facilities() { return SessionFacilities::Current(); }

class UsageLogger final : public CVoUnknown<IUsageLogger> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsEnabled() const override { return Facilities().usage.isLoggerEnabled; }
    // Notes the event even while the logger is off; asking `IsEnabled` first is up to the caller.
    void LogEvent(UsageEvent event) override { Facilities().usage.loggerEvents.push_back(std::move(event)); }
};

class TransformUsageRecorder final : public CVoUnknown<ITransformUsageRecorder> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsRecording() const override { return Facilities().usage.recordsTransforms; }
    void Record(TransformUsage usage, const UIDRef& item) override {
        Facilities().usage.transforms.emplace_back(usage, item);
    }
    // Begins and ends are counted apart, so an item that was begun but never ended shows up as a
    // difference between the two.
    void BeginItem() override { ++Facilities().usage.itemsBegun; }
    void EndItem() override { ++Facilities().usage.itemsEnded; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SessionFacilities);
DEFINE_HOST_IMPLEMENTATION(UsageLogger);
DEFINE_HOST_IMPLEMENTATION(TransformUsageRecorder);

SessionFacilities& SessionFacilities::Current() { return *QuerySession<SessionFacilities>(); }

// This runs while a `SessionFacilities` is being constructed, as the initial value of
// `installationFolder`, so it must not call `Current()`.
std::string SessionFacilities::HostLibraryFolder() {
    Dl_info info{};
    // `dladdr` returns 0 when no loaded module holds the address; the current folder then serves.
    // Otherwise a library at "/opt/host/libhost.so" gives "/opt/host".
    if (!dladdr(reinterpret_cast<const void*>(&SessionFacilities::HostLibraryFolder), &info) || !info.dli_fname)
        return ".";
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

VoLocaleId WLocaleSetting::GetLocale() { return Facilities().locale; }
void WLocaleSetting::SetLocale(VoLocaleId locale) { Facilities().locale = locale; }

bool FeatureFlagStatus::IsGenerativeAltTextEnabled() { return Facilities().isGenerativeAltTextEnabled; }
void FeatureFlagStatus::SetGenerativeAltTextEnabled(bool enabled) { Facilities().isGenerativeAltTextEnabled = enabled; }

void TqlUsageLoggingManager::LogUsageEvent(UsageEvent event) {
    Facilities().usage.featureEvents.push_back(std::move(event));
}

// A second insert under the same key replaces the value in place.
void FolvaneSessionDataManager::Insert(Key key, Value value) { Facilities().data[key] = std::move(value); }
void FolvaneSessionDataManager::Remove(Key key) { Facilities().data.erase(key); }

// The pointer leads into the map itself. Inserting other keys leaves it valid, but removing its
// key or ending the session does not.
const FolvaneSessionDataManager::Value* FolvaneSessionDataManager::Find(Key key) {
    const auto& data = Facilities().data;
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second;
}

// Errors and warnings share one list, so the record does not tell which kind an alert was.
void CAlert::ErrorAlert(const VoString& message) { Facilities().alerts.shown.push_back(message); }
void CAlert::WarningAlert(const VoString& message) { Facilities().alerts.shown.push_back(message); }

CAlert::Answer CAlert::WarningAlertWithDontShowAgain(const VoString& message, DontShowAgainID id) {
    AlertRecorder& alerts = Facilities().alerts;
    // A switched-off alert is neither recorded nor uses up an answer, so the next alert that asks
    // still gets the front of the queue.
    if (alerts.switchedOff.contains(id)) return Answer::kOK;
    WarningAlert(message);
    if (alerts.answers.empty()) return Answer::kOK;
    // Copied before the pop, which destroys the front element.
    const Answer answer = alerts.answers.front();
    alerts.answers.pop_front();
    return answer;
}
