#pragma once

#include <unordered_set>
#include <vector>

#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/StylePath.h"

/// Whether the chain of based-on styles from `style` reaches `ancestor`. A chain that comes round again ends.
template <class BasedOn>
bool IsInBasedOnChain(UID style, UID ancestor, const BasedOn& basedOnOf) {
    std::unordered_set<UID> seen;
    for (UID current = basedOnOf(style); current && seen.insert(current).second; current = basedOnOf(current)) {
        if (current == ancestor) return true;
    }
    return false;
}

/// Whether `node` is `place` or one of the groups that hold it.
inline bool IsWithin(const IStyleGroupHierarchy& place, UID node) {
    if (GetUID(&place) == node) return true;
    for (auto parent = place.QueryParent(); parent; parent = parent->QueryParent()) {
        if (GetUID(parent) == node) return true;
    }
    return false;
}
