#pragma once

#include <cstddef>
#include <new>

#include "host/objectmodel/IVoUnknown.h"

class IVoStream;

/// All that the host knows of an implementation class. The last three are nil for a class that has no use for them.
struct ImplementationHooks {
    using Transfer = void (*)(IVoUnknown* implementation, IVoStream& stream, ImplementationID id);

    IVoUnknown* (*create)(IVoUnknown* boss) = nullptr;
    void (*destroy)(IVoUnknown* implementation) = nullptr;
    std::size_t (*instanceSize)() = nullptr;
    Transfer readWrite = nullptr;          ///< Data that documents store.
    Transfer snapshotReadWrite = nullptr;  ///< State that only snapshots keep: caches and selections.
    void (*resetState)(IVoUnknown* implementation) = nullptr;
};

/// The hooks of a class. It has an optional one when it has the public operation of that name.
template <class T>
inline constexpr ImplementationHooks kHooksOf = [] {
    ImplementationHooks hooks{
        .create = [](IVoUnknown* boss) -> IVoUnknown* { return new (std::nothrow) T(boss); },
        .destroy = [](IVoUnknown* self) { delete self; },
        .instanceSize = [] { return sizeof(T); },
    };
    if constexpr (requires(T & self, IVoStream & stream) { self.ReadWrite(stream); }) {
        hooks.readWrite = [](IVoUnknown* self, IVoStream& stream, ImplementationID) {
            static_cast<T*>(self)->ReadWrite(stream);
        };
    }
    if constexpr (requires(T & self, IVoStream & stream) { self.SnapshotReadWrite(stream); }) {
        hooks.snapshotReadWrite = [](IVoUnknown* self, IVoStream& stream, ImplementationID) {
            static_cast<T*>(self)->SnapshotReadWrite(stream);
        };
    }
    if constexpr (requires(T & self) { self.ResetState(); }) {
        hooks.resetState = [](IVoUnknown* self) { static_cast<T*>(self)->ResetState(); };
    }
    return hooks;
}();
