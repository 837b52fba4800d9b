#pragma once

#include <unordered_set>

#include "host/database/UIDList.h"

/// Knows how a set of items is stacked at the moment it is made.
class Arranger {
public:
    explicit Arranger(UIDList items);

    /// Across spreads, layers and groups, with a container behind its content. What is in no hierarchy comes last.
    static void SortItemsBackToFront(UIDList& items);

    /// From back to front.
    const UIDList& GetSortedItems() const { return items_; }

    /// Whether a listed item has none but listed siblings in front of it, or behind it. True without a parent.
    bool IsInFront(UID item) const { return inFront_.contains(item); }
    bool IsAtBack(UID item) const { return atBack_.contains(item); }

private:
    UIDList items_;
    std::unordered_set<UID> inFront_;
    std::unordered_set<UID> atBack_;
};
