#pragma once

#include <string>
#include <vector>

#include "pageitems/objectstyles/IObjStylesAttrHandler.h"

/// The names of the described fields, in order.
inline std::vector<std::string> DescribedNames(const CategoryAttrMap& described) {
    std::vector<std::string> names;
    for (const auto& entry : described) {
        for (const auto& pair : entry.attributes) names.push_back(pair.name.ToUTF8());
    }
    return names;
}

/// The described fields as "name=value", in order.
inline std::vector<std::string> DescribedLines(const CategoryAttrMap& described) {
    std::vector<std::string> lines;
    for (const auto& entry : described) {
        for (const auto& pair : entry.attributes) lines.push_back(pair.name.ToUTF8() + "=" + pair.value.ToUTF8());
    }
    return lines;
}
