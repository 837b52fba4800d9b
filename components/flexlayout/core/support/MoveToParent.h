#pragma once

#include "host/items/IHierarchy.h"

// Each moves an item, which keeps its matrix, through the hierarchy commands. After a failure it is where it was.
// An object outside the hierarchy, and a move into another database, into the item itself or into what lies below it,
// give `kFailure`.

/// `position` counts the children without the item.
ErrorCode MoveToParent(const UIDRef& item, const UIDRef& parent, int32_t position = IHierarchy::kAtTheEnd);

/// In the order of the children.
enum class SiblingSide { kBefore, kAfter };

/// An item that is `sibling` itself stays where it is.
ErrorCode MoveNextTo(const UIDRef& item, const UIDRef& sibling, SiblingSide side);
