#pragma once

#include "host/commands/CommandData.h"
#include "host/objectmodel/ISession.h"
#include "host/session/SessionIDs.h"

// Single values that the session or its workspace carries. None is saved or undone.

/// What a running script is doing to page items.
enum class ScriptingState : int32_t { kIdle = -1, kClearingOverrides = 1, kApplyingStyle = 2, kCreatingItems = 3 };

/// On the session. `kIdle` at first.
using IScriptingState = IValueData<ScriptingState, IID_ISCRIPTINGSTATE>;

enum class SessionKind : int32_t { kDesktop = 0, kTouch = 2 };

/// On the session. `kDesktop` at first.
using ISessionKind = IValueData<SessionKind, IID_ISESSIONKIND>;

/// On the session: while true, position locks stop nothing. False at first.
using ILockOverride = IValueData<bool, IID_ILOCKOVERRIDE>;

inline bool SessionIgnoresPositionLocks() {
    const auto lockOverride = QuerySession<ILockOverride>();
    return lockOverride && lockOverride->Get();
}

/// On the session's workspace: whether the host adjusts the layout when a page changes. False at first.
using IAutoLayoutAdjustPrefs = IValueData<bool, IID_IAUTOLAYOUTADJUSTPREFS>;
