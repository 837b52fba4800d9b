#pragma once

#include <initializer_list>
#include <iterator>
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

    int32_t CountBosses() const { return static_cast<int32_t>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }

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

    class Iterator;
    Iterator begin() const;
    Iterator end() const;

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

    /// The class beside each attribute: lists are searched far more often than changed.
    struct Entry {
        Attribute attribute;
        ClassID attributeClass;
    };

    std::vector<Entry> entries_;
};

/// Over the attributes, in their order.
class AttributeBossList::Iterator {
public:
    using iterator_concept = std::forward_iterator_tag;
    using value_type = Attribute;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(std::vector<Entry>::const_iterator at) : at_(at) {}

    const Attribute& operator*() const { return at_->attribute; }
    const Attribute* operator->() const { return &at_->attribute; }
    Iterator& operator++() {
        ++at_;
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++at_;
        return before;
    }
    bool operator==(const Iterator&) const = default;

private:
    std::vector<Entry>::const_iterator at_;
};

inline AttributeBossList::Iterator AttributeBossList::begin() const { return Iterator(entries_.begin()); }
inline AttributeBossList::Iterator AttributeBossList::end() const { return Iterator(entries_.end()); }

namespace AttributeBossUtilities {

/// The attributes of `first` whose class `second` lacks, or holds with another value.
AttributeBossList FindUniqueAttributes(const AttributeBossList& first, const AttributeBossList& second);

}  // namespace AttributeBossUtilities
