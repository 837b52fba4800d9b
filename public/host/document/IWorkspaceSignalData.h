#pragma once

#include "host/commands/CommandData.h"
#include "host/document/DocumentIDs.h"

/// Travels with `kWorkspaceCreatedService`: the workspace that was made.
using IWorkspaceSignalData = IValueData<UIDRef, IID_IWORKSPACESIGNALDATA>;
