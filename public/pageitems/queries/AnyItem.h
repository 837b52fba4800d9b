#pragma once

#include "host/database/UIDRef.h"

/// A parameter that takes an object as any of its interfaces or as a `UIDRef`. It borrows, so it is never kept.
/// The reference of a dead object passes as nil.
class AnyItem {
public:
    AnyItem(const IVoUnknown* object) : object_(object) {}
    AnyItem(const UIDRef& object) : object_(object.FindBoss()) {}
    template <class I>
    AnyItem(const InterfacePtr<I>& object) : object_(object.get()) {}

    operator const IVoUnknown*() const { return object_; }

private:
    const IVoUnknown* object_;
};
