#pragma once

#include "host/database/UIDList.h"

/// What `IPageItemUtils::SortByHierarchyOrder` does. Its cost depends on the items, not on the tree around them.
void SortIntoHierarchyOrder(UIDList& items);
