#pragma once

#include <initializer_list>
#include <vector>

#include "host/attributes/Attribute.h"

class IVoStream;

class AttributeBossList;

namespace AttributeBossUtilities {
AttributeBossList FindUniqueAttributes(const AttributeBossList& first, const AttributeBossList& second);
}  // namespace AttributeBossUtilities

/// At most one attribute of each class, in the order in which the classes came. Copies share their attributes.
class AttributeBossList {
public:
    AttributeBossList() = default;
    AttributeBossList(std::initializer_list<Attribute> attributes);

    int32_t CountBosses() const { return static_cast<int32_t>(attributes_.size()); }
    bool IsEmpty() const { return attributes_.empty(); }

    /// No class, and nil, outside the list.
    ClassID GetClassN(int32_t index) const { return GetClass(At(index)); }
    template <class I = IGraphicAttributeInfo>
    InterfacePtr<I> QueryBossN(int32_t index) const {
        return Query<I>(At(index));
    }

    template <class I = IGraphicAttributeInfo>
    InterfacePtr<I> QueryByClassID(ClassID attributeClass) const {
        return Query<I>(Find(attributeClass));
    }

    /// Nil when the list lacks the class. Borrowed, until the list changes.
    const AttributeValue* FindValue(ClassID attributeClass) const;

    template <class T>
    std::optional<T> Get(ClassID attributeClass) const {
        return ValueAs<T>(FindValue(attributeClass));
    }

    bool ContainsAttribute(ClassID attributeClass) const { return Find(attributeClass) != nullptr; }

    /// Whether the list holds this class with this value. Reals compare within the tolerance.
    bool ContainsExact(const IGraphicAttributeInfo& attribute) const;

    /// Takes the place of the attribute of the same class, or else goes last. `attribute` is any interface of an
    /// attribute; nil is ignored.
    void ApplyAttribute(const IVoUnknown* attribute);
    void ApplyAttributes(const AttributeBossList& attributes);

    void ClearOverride(ClassID attributeClass);
    /// Removes the classes that `attributes` holds, whatever their values.
    void ClearOverrides(const AttributeBossList& attributes);

    /// A count, and each attribute's class and value. Swatches and stroke styles go as references. An unknown class
    /// or a real that is not finite fails the stream, and a failed read leaves the list empty.
    void ReadWrite(IVoStream& stream);

    auto begin() const { return attributes_.begin(); }
    auto end() const { return attributes_.end(); }

    /// The same classes with the same values, in any order.
    bool operator==(const AttributeBossList& other) const;

private:
    const IGraphicAttributeInfo* At(int32_t index) const;
    const IGraphicAttributeInfo* Find(ClassID attributeClass) const;
    /// -1 when the list lacks the class. The search starts at `from`: lists that are walked side by side mostly hold
    /// their classes in the same order.
    std::ptrdiff_t IndexOf(ClassID attributeClass, std::size_t from = 0) const;

    friend AttributeBossList AttributeBossUtilities::FindUniqueAttributes(const AttributeBossList& first,
                                                                          const AttributeBossList& second);

    std::vector<Attribute> attributes_;
    std::vector<ClassID> classes_;  ///< Of each attribute: lists are searched far more often than changed.
};

namespace AttributeBossUtilities {

/// The attributes of `first` whose class `second` lacks, or holds with another value.
AttributeBossList FindUniqueAttributes(const AttributeBossList& first, const AttributeBossList& second);

}  // namespace AttributeBossUtilities
