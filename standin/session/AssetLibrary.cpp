/*
 * Answers the host's asset library interfaces out of the session's recorder: calls append what
 * they are given to its lists, and its flags decide what callers get back. The classes keep no
 * state of their own, so two instances cannot disagree. The service and the request store are
 * registered with hooks that look at a switch first, while the panel utilities use the plain
 * registration.
 */
#include "host/session/AssetLibrary.h"

#include "objectmodel/HostImplementation.h"
#include "session/SessionFacilities.h"

namespace {

AssetLibraryRecorder& Recorder() { return SessionFacilities::Current().assetLibrary; }

constexpr PanelHandle kPanelHandle = 0x5EA4C;

class RecordedPanel final : public IAssetLibraryPanel {
public:
    // Read at each call, so a panel that a caller already holds follows later changes of the flag.
    bool IsReady() const override { return Recorder().isPanelReady; }
    PanelHandle GetHandle() const override { return kPanelHandle; }
};

class AssetLibraryService final : public CVoUnknown<IAssetLibraryService> {
public:
    using CVoUnknown::CVoUnknown;

    // The name is ignored: one flag answers for whatever panel is asked for. Each successful call
    // makes a new object, so compare panels by handle and not by pointer.
    std::shared_ptr<IAssetLibraryPanel> FindPanel(const VoString&) const override {
        return Recorder().hasPanel ? std::make_shared<RecordedPanel>() : nullptr;
    }

    void SendEvent(const AssetLibraryEvent& event) override {
        // The braces fill `Event` by position, so this order must match the order of its fields.
        Recorder().events.push_back({event.name, event.flag, event.applicationCode, event.reserved, event.payload});
    }
};

class AssetLibraryRequests final : public CVoUnknown<IAssetLibraryRequests> {
public:
    using CVoUnknown::CVoUnknown;

    void AddRequest(Kind kind, const std::string& payload) override {
        // Requests are kept in the order of arrival, duplicates included; nothing here takes them
        // out again.
        Recorder().pendingRequests.emplace_back(kind, payload);
    }
};

class PanelUtils final : public CVoUnknown<IPanelUtils> {
public:
    using CVoUnknown::CVoUnknown;

    void ShowPanel(PanelHandle panel, bool show) override { Recorder().shownPanels.emplace_back(panel, show); }
};

/// Made only in a session that has it switched on, so that elsewhere the session answers nil.
template <class T, bool AssetLibraryRecorder::*kSwitch>
constexpr ImplementationHooks kOptionalHooks = [] {
    // Starts from the usual hooks of the class and replaces the creation alone, so the rest
    // behaves as for any other implementation.
    ImplementationHooks hooks = kHooksOf<T>;
    hooks.create = [](IVoUnknown* boss) -> IVoUnknown* {
        // The switch is read when the object is created, not when the record is registered.
        // Turning it off later does not take away an object that exists already.
        return Recorder().*kSwitch ? new (std::nothrow) T(boss) : nullptr;
    };
    return hooks;
}();

const HostImplementation kServiceRecord("AssetLibraryService",
                                        kOptionalHooks<AssetLibraryService, &AssetLibraryRecorder::isInstalled>);
const HostImplementation kRequestsRecord(
    "AssetLibraryRequests", kOptionalHooks<AssetLibraryRequests, &AssetLibraryRecorder::keepsPendingRequests>);

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PanelUtils);
