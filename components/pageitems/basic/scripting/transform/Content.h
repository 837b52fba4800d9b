#pragma once

#include "pageitems/basic/scripting/support/ScriptCall.h"

// What frames hold, and how it fits them, for the providers of all scripting versions.

/// `p_ContentType`.
ErrorCode GetContentType(ScriptCall& call);
ErrorCode PutContentType(ScriptCall& call);

/// Carries out the `p_Given` of `m_Fit`, which is not `en_ApplyFrameFittingOptions`. With nothing to fit it succeeds,
/// even for an unknown code.
ErrorCode FitItems(ScriptCall& call, const UIDList& items, ScriptID fitting);
