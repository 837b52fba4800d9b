#pragma once

#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "host/attributes/Attribute.h"

class IVoStream;

class AttributeBossList;

namespace AttributeBossUtilities {
AttributeBossList FindUniqueAttributes(const AttributeBossList& first, const AttributeBossList& second);
}  // namespace AttributeBossUtilities

/// At most one attribute of each class, in the order in which the classes came. Copies share their attributes, and
/// their array until one of them changes: a copy costs no more than a pointer.
class AttributeBossList {
public:
    AttributeBossList() = default;
    AttributeBossList(std::initializer_list<Attribute> attributes);
    AttributeBossList(const AttributeBossList&) = default;
    AttributeBossList& operator=(const AttributeBossList&) = default;
    /// Leaves `other` empty.
    AttributeBossList(AttributeBossList&& other) noexcept
        : block_(std::move(other.block_)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    AttributeBossList& operator=(AttributeBossList&& other) noexcept {
        if (this == &other) return *this;
        block_ = std::move(other.block_);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        return *this;
    }

    int32_t CountBosses() const { return static_cast<int32_t>(size_); }
    bool IsEmpty() const { return size_ == 0; }

    /// Whether the lists are copies of one list that neither has changed since, so that they hold the same attributes
    /// in the same order. False does not say that they differ.
    bool SharesAttributesWith(const AttributeBossList& other) const {
        return size_ == other.size_ && (size_ == 0 || block_ == other.block_);
    }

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

    /// What a read made of the stored list.
    enum class ReadStatus : int32_t {
        kAsStored = 0,
        kChangedWhileRead = 1,  ///< A class came more than once; the last of them is kept.
    };

    /// A count, and each attribute's class and value. Swatches and stroke styles go as references. An unknown class
    /// or a real that is not finite fails the stream, and a failed read leaves the list empty. Writing, and a failed
    /// read, answer `kAsStored`.
    ReadStatus ReadWrite(IVoStream& stream);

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

    std::span<const Entry> Entries() const { return {block_.get(), size_}; }
    /// The entries, first made the list's own when a copy shares them.
    std::span<Entry> OwnEntries();
    void Append(Entry entry);
    void EraseAt(std::size_t index);
    void Clear();
    /// A block of its own of `capacity` entries, holding the ones so far.
    void MoveToBlock(std::size_t capacity);

    // An empty list holds no block. A block that several lists share never changes.
    std::shared_ptr<Entry[]> block_;
    uint32_t size_ = 0;
    uint32_t capacity_ = 0;
};

/// Over the attributes, in their order.
class AttributeBossList::Iterator {
public:
    using iterator_concept = std::forward_iterator_tag;
    using value_type = Attribute;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const Entry* at) : at_(at) {}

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
    const Entry* at_ = nullptr;
};

inline AttributeBossList::Iterator AttributeBossList::begin() const { return Iterator(block_.get()); }
inline AttributeBossList::Iterator AttributeBossList::end() const { return Iterator(block_.get() + size_); }

namespace AttributeBossUtilities {

/// The attributes of `first` whose class `second` lacks, or holds with another value.
AttributeBossList FindUniqueAttributes(const AttributeBossList& first, const AttributeBossList& second);

}  // namespace AttributeBossUtilities
