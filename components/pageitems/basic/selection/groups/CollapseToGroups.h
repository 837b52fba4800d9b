#pragma once

#include "host/database/UIDList.h"

/// What a selection of path points means as whole items. A group takes the place of its members when all its paths, or
/// all its children, are listed. The members of a group that is only partly listed are dropped, unless they are groups.
UIDList CollapseToGroups(const UIDList& items);
