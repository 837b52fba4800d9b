#pragma once

#include <functional>

#include "host/database/UIDRef.h"
#include "host/values/VoString.h"

/// The root style "[None]" of a directory on a workspace: `stored` while it lives, else a new one that `keep` stores.
/// A new one is based on nothing, enables every category and has the workspace's graphic-frame defaults; it is made
/// outside history, as a getter fills in what is missing.
UID EnsureRootStyle(IVoUnknown* directory, UID stored, const std::function<void(UID)>& keep);

/// The name of a style, a copy; empty for a UID that is no style.
VoString StyleNameOf(const UIDRef& style);

/// `kInvalidUID` for a UID that is no style.
UID BasedOnOf(const UIDRef& style);
