/*
 * Runs one session from start to end. The constructor makes the session object, loads the plug-in,
 * then makes the utilities and the first database with its workspace, and starts the services; the
 * destructor takes these down while the plug-in's hooks are still in place. `current_` is set
 * before all this and cleared after it, so code called in between can reach the session.
 */
#include "objectmodel/Session.h"

#include <ranges>
#include <stdexcept>

#include "commands/CommandProcessor.h"
#include "database/DataBase.h"
#include "database/UndoHistory.h"
#include "host/commands/ErrorUtils.h"
#include "host/document/IWorkspaceSignalData.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/BaseShutdownNotifierHelper.h"
#include "host/objectmodel/Services.h"
#include "host/objectmodel/Utils.h"
#include "host/plugins/IPlugIn.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

namespace {

constexpr PluginID kFirstPlugIn{1};

class SessionInterface final : public CVoUnknown<ISession> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IWorkspace> QueryWorkspace() const override {
        const auto& databases = Session::Current().DataBases();
        // The session's own database is adopted first, so it is the front one. Before that there
        // is no workspace to give.
        return databases.empty() ? nullptr : Query<IWorkspace>(GetRootRef(databases.front().get()));
    }
    ExecutionContextMode GetExecutionContextMode() const override { return Session::Current().mode; }
};

using Workspace = CVoUnknown<IWorkspace>;

/// Only the session's workspace is announced: a document's comes with its document's own signal.
void AnnounceWorkspace(const UIDRef& workspace) {
    const auto signal = CreateObject<ISignalMgr>(kWorkspaceSignalBoss);
    if (!signal) return;
    Query<IWorkspaceSignalData>(signal)->Set(workspace);
    signal->Signal(kWorkspaceCreatedService);
}

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SessionInterface);
DEFINE_HOST_IMPLEMENTATION(Workspace);

Session* Session::current_ = nullptr;

Session::Session(IPlugIn* plugIn)
    : history_(std::make_unique<UndoHistory>()), processor_(std::make_unique<CommandProcessor>(*history_)) {
    if (current_) throw std::logic_error("a session is running already");
    current_ = this;
    mode = ExecutionContextMode::kStartingUp;
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
    // Made before the plug-in is loaded, because `Load` and `LoadFactories` are handed it.
    interface_ = CreateObject<ISession>(kSessionBoss);
    if (plugIn) {
        plugIn->SetPluginID(kFirstPlugIn);
        plugIn->Load(interface_);
        plugIn->LoadFactories(kFirstPlugIn, interface_);
    }
    utilities_ = CreateBoss(kUtilsBoss);
    ++UtilsBoss::generation;
    // Asked for after the plug-in is loaded, so that its watchers can be found too.
    history_->SetWatchers(QueryServices<IChangeWatcher>(kChangeWatcherService));

    DataBase& database = Adopt(std::make_unique<DataBase>());
    // Lasts to the end of the constructor, so it covers the start-up services and the workspace
    // signal as well.
    const DBChangesMonitorDisabler startingUp(&database);
    database.SetRootUID(database.NewUID(kSessionWorkspaceBoss));
    for (const auto& service : QueryServices<IStartupShutdownService>(kStartupShutdownService)) service->Startup();
    AnnounceWorkspace(GetRootRef(&database));
    mode = ExecutionContextMode::kRunning;
}

Session::~Session() {
    mode = ExecutionContextMode::kShuttingDown;
    spareRequest_ = nullptr;
    processor_->AbandonDynamicCommand();
    for (const auto& service : QueryServices<IStartupShutdownService>(kStartupShutdownService) | std::views::reverse) {
        service->Shutdown();
    }
    history_->Clear();
    while (!databases_.empty()) Close(*databases_.back());
    history_->SetWatchers({});
    // Raised on both sides of the release, so a number noted while the utilities are going does
    // not match afterwards either.
    ++UtilsBoss::generation;
    utilities_ = nullptr;
    interface_ = nullptr;
    ++UtilsBoss::generation;
    BaseShutdownNotifierHelper::Notify(kContextShutdownService);
    // Comes after the clean-ups and the closing of databases, since no plug-in implementation can
    // be made once its hooks are empty.
    ObjectModel::UninstallPlugIns();
    current_ = nullptr;
}

DataBase& Session::Adopt(std::unique_ptr<DataBase> database) { return *databases_.emplace_back(std::move(database)); }

void Session::Close(IDataBase& database) {
    processor_->WillClose(database);
    const auto found = std::ranges::find_if(databases_, [&](const auto& open) { return open.get() == &database; });
    if (found == databases_.end()) return;
    // Held until the function returns, so the database is already off the list when it is
    // destroyed.
    const std::unique_ptr<DataBase> closing = std::move(*found);
    databases_.erase(found);
}

ISession* GetExecutionContextSession() { return Session::IsRunning() ? Session::Current().Interface() : nullptr; }

uint32_t UtilsBoss::generation = 0;

// Nil while no session runs, and also before the session has made its utilities or after it has
// let them go.
IVoUnknown* UtilsBoss::QueryUtils(VoIID iid) {
    const IVoUnknown* utilities = Session::IsRunning() ? Session::Current().Utilities() : nullptr;
    return utilities ? utilities->GetBoss().Find(iid) : nullptr;
}
