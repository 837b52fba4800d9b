#pragma once

#include "host/objectmodel/InterfacePtr.h"

/// Marks a workspace: the boss that carries the preferences and defaults of the session or of one document.
class IWorkspace : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IWORKSPACE;
};

/// How far an execution context has come in its life.
enum class ExecutionContextMode : int32_t { kCreated = 0, kStartingUp = 1, kRunning = 2, kShuttingDown = 3 };

/// The running application. Its boss carries the services that exist once.
class ISession : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISESSION;

    /// The root of the session's own database.
    virtual InterfacePtr<IWorkspace> QueryWorkspace() const = 0;
    virtual ExecutionContextMode GetExecutionContextMode() const = 0;
};

/// Borrowed; nil while no session runs.
ISession* GetExecutionContextSession();

/// An interface of the session's boss, or nil.
template <class I>
InterfacePtr<I> QuerySession(VoIID iid = I::kIID) {
    return Query<I>(GetExecutionContextSession(), iid);
}

/// An interface of the session's workspace, or nil.
template <class I>
InterfacePtr<I> QuerySessionPreferences(VoIID iid = I::kIID) {
    const ISession* session = GetExecutionContextSession();
    return session ? Query<I>(session->QueryWorkspace(), iid) : nullptr;
}
