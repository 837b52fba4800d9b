#pragma once

#include <unordered_set>
#include <vector>

#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

/// The names of a full path, outermost first, each translatable and translated as the path is; none for no path.
inline std::vector<VoString> SplitStylePath(const VoString& path) {
    if (path.IsEmpty()) return {};
    std::vector<VoString> names(1);
    for (const char16_t letter : path.Text()) {
        if (letter == kStylePathSeparator) {
            names.emplace_back();
        } else {
            names.back().Append(VoString(WideString(1, letter)));
        }
    }
    for (VoString& name : names) {
        name.SetTranslatable(path.IsTranslatable());
        if (path.HasTranslated()) name.Translate();
    }
    return names;
}

/// `name` under `location`; `name` alone at the top.
inline VoString JoinStylePath(const VoString& location, const VoString& name) {
    if (location.IsEmpty()) return name;
    return VoString(location.Text()).Append(VoString(WideString(1, kStylePathSeparator))).Append(name);
}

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
