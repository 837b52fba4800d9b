#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/attributes/AttributeBossList.h"
#include "objectmodel/BossTable.h"

class IDataBase;

enum class AttributeFamily {
    kFill,           ///< With whatever else a placed graphic takes.
    kPath,           ///< Stroke, line ends, corners and gradients.
    kFitting,        ///< Absent until applied.
    kLayout,         ///< Absent until applied.
    kExportOptions,  ///< Criteria of the object search, which no item holds.
    kTransparency,   ///< The settings of transparency effects, which every item has.
    kFlexLayout,     ///< Names the flexible layout of object styles, which keep it in records of their own.
};

/// The attribute under which object styles show their flexible layout settings.
inline constexpr ClassID kFlexLayoutAttrBoss{HashName("FlexLayoutAttr")};

/// One class of attribute bosses.
struct AttributeClass {
    ClassID id;
    const char* name;
    AttributeFamily family;

    /// Its kind is the kind of the class. No swatch stands for the database's None, no stroke style for its Solid.
    AttributeValue initial;

    /// The family of attributes that an object style enables it with; none for a class that styles do not carry.
    CategoryID styleCategory;

    bool IsAbsentByDefault() const {
        return family != AttributeFamily::kFill && family != AttributeFamily::kPath &&
               family != AttributeFamily::kTransparency;
    }
};

/// Every class, in the order of the table.
std::span<const AttributeClass> AllAttributeClasses();

/// Nil for a class that is no attribute.
const AttributeClass* FindAttributeClass(ClassID id);

/// Whether `id` is an attribute class of that family.
inline bool IsOfFamily(ClassID id, AttributeFamily family) {
    const AttributeClass* attributeClass = FindAttributeClass(id);
    return attributeClass && attributeClass->family == family;
}

/// Whether `id` is a parameter of a gradient of the fill or the stroke.
bool IsGradientAttribute(ClassID id);

/// What a class holds where it was never applied, in `database`.
AttributeValue DefaultValue(const AttributeClass& attributeClass, IDataBase* database);

/// The defaults of every class that is present by default, in the order of the table. Kept for the rest of the session,
/// for each None swatch and Solid stroke style that databases have.
const AttributeBossList& DefaultAttributes(IDataBase* database);

/// The value that `defaults`, a list that `DefaultAttributes` answered, holds of the class, as `FindValue` finds it;
/// for the list answered last, without a search.
const AttributeValue* FindDefaultValue(const AttributeBossList& defaults, const AttributeClass& attributeClass);

/// Every attribute in effect in `database` on an object whose stored list is `applied`: what is present by default and
/// was never applied has its default. The last answer is kept, for whatever object holds the same attribute objects.
AttributeBossList AttributesInEffect(IDataBase* database, const AttributeBossList& applied);

/// Whether the lists hold the same attribute objects in the same order. Attributes never change once a list holds them,
/// so whatever was worked out from the one holds for the other.
bool HoldSameAttributes(const AttributeBossList& first, const AttributeBossList& second);

/// Whether every attribute of the list can be stored in `database`, as `IsStorable` says of each value. Only what names
/// objects of the database is looked at again for the list that was asked of last.
bool AreStorable(const AttributeBossList& attributes, const IDataBase& database);

/// What applying a list to an object's stored list made of it. Items given a style one at a time meet the same lists
/// again and again, so the session keeps the last one.
struct AttributeApplication {
    ClassID objectClass;
    const AttributeBossList* defaults = nullptr;
    AttributeBossList stored;
    AttributeBossList applied;
    /// The stored list that it came to; none when nothing changed.
    std::optional<AttributeBossList> result;
    /// The attributes taken that name objects of the database, which may have gone since: they are checked again.
    std::vector<Attribute> naming;

    bool Meets(ClassID otherClass, const AttributeBossList* otherDefaults, const AttributeBossList& otherStored,
               const AttributeBossList& otherApplied) const {
        return objectClass == otherClass && defaults == otherDefaults && HoldSameAttributes(stored, otherStored) &&
               HoldSameAttributes(applied, otherApplied);
    }
};

/// The session's last application of a long list to a stored list, none at first.
std::optional<AttributeApplication>& LastAttributeApplication();
