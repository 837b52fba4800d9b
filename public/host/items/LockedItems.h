#pragma once

#include "host/database/UIDList.h"

// Position locks over a list. An item that cannot be locked counts as unlocked.

bool HaveLockedItems(const UIDList& items);

/// False for an empty list.
bool AreItemsAllLocked(const UIDList& items);

/// Removes the locked items.
void FilterLockedItems(UIDList& items);

/// Removes the unlocked items.
void FilterUnlockedItems(UIDList& items);
