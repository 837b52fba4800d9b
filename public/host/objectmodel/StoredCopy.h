#pragma once

#include "host/objectmodel/IVoUnknown.h"

/// Gives the interface `iid` of `to` the stored data of that interface of `from`, when both carry it with the same
/// stored implementation. False, changing nothing, otherwise. Meant for objects that no database holds, such as an
/// attribute target: it records nothing for undo.
bool CopyStoredInterface(const IVoUnknown* from, IVoUnknown* to, VoIID iid);
