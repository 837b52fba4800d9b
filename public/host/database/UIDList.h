#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "host/database/UIDRef.h"

class IVoStream;

/// Objects of one database, in order. Walking the list gives `UIDRef`s. An emptied list keeps its database.
class UIDList {
public:
    class Iterator {
    public:
        using iterator_concept = std::bidirectional_iterator_tag;
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = UIDRef;
        using reference = UIDRef;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(IDataBase* database, const UID* at) : database_(database), at_(at) {}

        UIDRef operator*() const { return {database_, *at_}; }
        Iterator& operator++() { return *this = {database_, at_ + 1}; }
        Iterator& operator--() { return *this = {database_, at_ - 1}; }
        Iterator operator++(int) { return {database_, at_++}; }
        Iterator operator--(int) { return {database_, at_--}; }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        IDataBase* database_ = nullptr;
        const UID* at_ = nullptr;
    };
    using const_iterator = Iterator;
    using value_type = UIDRef;

    UIDList() = default;
    explicit UIDList(IDataBase* database, std::vector<UID> uids = {}) : database_(database), uids_(std::move(uids)) {}
    UIDList(IDataBase* database, UID uid) : database_(database), uids_{uid} {}
    UIDList(const UIDRef& object) : UIDList(object.database, object.uid) {}
    UIDList(std::initializer_list<UIDRef> objects) {
        for (const UIDRef& object : objects) Append(object);
    }

    IDataBase* GetDataBase() const { return database_; }
    int32_t Length() const { return static_cast<int32_t>(uids_.size()); }
    bool IsEmpty() const { return uids_.empty(); }

    /// `kInvalidUID` outside the list.
    UID operator[](int32_t index) const { return index >= 0 && index < Length() ? uids_[index] : kInvalidUID; }
    UIDRef GetRef(int32_t index) const { return {database_, (*this)[index]}; }
    UIDRef First() const { return GetRef(0); }
    UIDRef Last() const { return GetRef(Length() - 1); }

    const std::vector<UID>& UIDs() const { return uids_; }
    std::vector<UID>& UIDs() { return uids_; }

    /// The first index of a UID, or -1. These two scan the list: in a loop, keep a set beside it.
    int32_t Location(UID uid) const {
        const auto found = std::ranges::find(uids_, uid);
        return found == uids_.end() ? -1 : static_cast<int32_t>(found - uids_.begin());
    }
    bool Contains(UID uid) const { return Location(uid) >= 0; }

    /// A list without a database takes that of the first objects it is given.
    void Append(const UIDRef& object) {
        if (!database_) database_ = object.database;
        Append(object.uid);
    }
    void Append(const UIDList& objects) {
        if (!database_) database_ = objects.database_;
        uids_.insert(uids_.end(), objects.uids_.begin(), objects.uids_.end());
    }
    void Append(UID uid) { uids_.push_back(uid); }
    void Clear() { uids_.clear(); }

    /// Removes the objects that `test(UIDRef)` holds for, in one pass.
    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(uids_, [&](UID uid) { return test(UIDRef{database_, uid}); });
    }

    /// The objects that `test(UIDRef)` holds for.
    template <class Test>
    [[nodiscard]] UIDList Where(Test test) const {
        UIDList kept = *this;
        kept.RemoveIf([&](const UIDRef& object) { return !test(object); });
        return kept;
    }

    /// A count, and each UID as an object reference. The database is not transferred.
    void ReadWriteXferReference(IVoStream& stream);

    Iterator begin() const { return {database_, uids_.data()}; }
    Iterator end() const { return {database_, uids_.data() + uids_.size()}; }
    bool operator==(const UIDList&) const = default;

private:
    IDataBase* database_ = nullptr;
    std::vector<UID> uids_;
};

/// The interface `I` of every listed object that carries it, in list order.
template <class I>
std::vector<InterfacePtr<I>> ItemsWith(const UIDList& objects, VoIID iid = I::kIID) {
    std::vector<InterfacePtr<I>> found;
    found.reserve(objects.UIDs().size());
    for (const UIDRef object : objects) {
        if (auto carried = Query<I>(object, iid)) found.push_back(std::move(carried));
    }
    return found;
}
