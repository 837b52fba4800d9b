#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "host/objectmodel/IVoUnknown.h"

/// Holds one reference to the boss of an interface, or nil. Passes as a plain pointer, which borrows.
template <class I>
class InterfacePtr {
public:
    InterfacePtr() = default;
    InterfacePtr(std::nullptr_t) {}

    /// Adds a reference of its own.
    explicit InterfacePtr(I* borrowed) : interface_(borrowed) {
        if (interface_) interface_->AddRef();
    }

    InterfacePtr(const InterfacePtr& other) : InterfacePtr(other.interface_) {}
    InterfacePtr(InterfacePtr&& other) noexcept : interface_(std::exchange(other.interface_, nullptr)) {}

    template <class Derived>
    requires std::convertible_to<Derived*, I*> InterfacePtr(const InterfacePtr<Derived>& other)
        : InterfacePtr(static_cast<I*>(other.get())) {}

    InterfacePtr& operator=(InterfacePtr other) noexcept {
        std::swap(interface_, other.interface_);
        return *this;
    }

    ~InterfacePtr() {
        if (interface_) interface_->Release();
    }

    I* get() const { return interface_; }
    I* operator->() const { return interface_; }
    I& operator*() const { return *interface_; }
    operator I*() const { return interface_; }

private:
    I* interface_ = nullptr;
};

/// Another interface of the same boss; nil when the boss lacks it, and for nil. Name `iid` where a boss carries one
/// kind of interface under several IDs.
template <class I>
InterfacePtr<I> Query(const IVoUnknown* object, VoIID iid = I::kIID) {
    return InterfacePtr<I>(object ? static_cast<I*>(object->GetBoss().Find(iid)) : nullptr);
}

/// Whether the boss carries an interface; false for nil.
inline bool Has(const IVoUnknown* object, VoIID iid) { return object && object->GetBoss().Carries(iid); }

template <class I>
bool Has(const IVoUnknown* object) {
    return Has(object, I::kIID);
}

/// A new boss that belongs to no database; nil for a class that the host does not know.
InterfacePtr<IVoUnknown> CreateBoss(ClassID classID);

template <class I>
InterfacePtr<I> CreateObject(ClassID classID, VoIID iid = I::kIID) {
    return Query<I>(CreateBoss(classID), iid);
}
