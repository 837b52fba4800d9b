#pragma once

#include "pageitems/basic/scripting/support/ScriptCall.h"

/// The spread that a page or an item lies on, as scripts see it; a spread is its own.
UIDRef SpreadOf(const UIDRef& object, const RequestContext& context);

using MoveByOffset = ErrorCode (*)(const UIDList& items, VoPoint offset);

/// Carries out `m_Move` as one undo step: by `p_By`, for which each provider has its own way, or else to the point,
/// layer, page or spread in `p_KeyObject`. A point is on the ruler of the first item. Tests no lock.
ErrorCode MoveItems(ScriptCall& call, const UIDList& items, MoveByOffset moveBy);
