#pragma once

#include <vector>

#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

// A style's full path is the names of its groups and its own name, outermost first, joined by `kStylePathSeparator`.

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
