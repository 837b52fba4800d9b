#pragma once

#include <utility>
#include <vector>

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/VoString.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// One attribute in words: its display name and its value.
struct AttributeDescription {
    VoString name;
    VoString value;

    bool operator==(const AttributeDescription&) const = default;
};

/// The attributes of one category in words, in order.
struct CategoryAttrEntry {
    CategoryID categoryID;
    std::vector<AttributeDescription> attributes;

    bool operator==(const CategoryAttrEntry&) const = default;
};

/// The description of attributes by category, in the order in which the categories were met.
using CategoryAttrMap = std::vector<CategoryAttrEntry>;

/// The display name of a category that a `CategoryAttrMap` uses.
struct CategoryNameEntry {
    CategoryID categoryID;
    VoString categoryName;

    bool operator==(const CategoryNameEntry&) const = default;
};

using CategoryNameMap = std::vector<CategoryNameEntry>;
