#pragma once

#include "host/database/UIDList.h"
#include "host/selection/Click.h"

/// Follows the host's hit walk inwards from `start` for as long as it keeps near the selection, and answers the item
/// that the click means. So a click goes one level below a selected item, or across to a sibling of one.
UIDRef FindTreeItemToSelect(const UIDRef& start, const Click& click, const UIDList& selection);
