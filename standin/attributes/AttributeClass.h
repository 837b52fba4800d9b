#pragma once

#include "host/attributes/Attribute.h"

enum class AttributeFamily {
    kFill,     ///< With whatever else a placed graphic takes.
    kPath,     ///< Stroke, line ends, corners and gradients.
    kFitting,  ///< Absent until applied.
    kLayout,   ///< Absent until applied.
};

/// One class of attribute bosses.
struct AttributeClass {
    ClassID id;
    const char* name;
    AttributeFamily family;

    /// Its kind is the kind of the class. No swatch stands for the database's None, no stroke style for its Solid.
    AttributeValue initial;

    bool IsAbsentByDefault() const { return family == AttributeFamily::kFitting || family == AttributeFamily::kLayout; }
};

/// Nil for a class that is no attribute.
const AttributeClass* FindAttributeClass(ClassID id);

/// Whether `id` is an attribute class of that family.
inline bool IsOfFamily(ClassID id, AttributeFamily family) {
    const AttributeClass* attributeClass = FindAttributeClass(id);
    return attributeClass && attributeClass->family == family;
}
