#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "host/objectmodel/IDType.h"

/// Execution contexts, and storage that each of them has for itself. A context is a thread.
namespace FvThreading {

using ContextID = IDType<struct ContextTag>;
using StorageKey = IDType<struct StorageKeyTag>;

/// The calling context. Never 0, and never given to another context.
ContextID GetExecutionContextID();
/// Whether the caller is in the context that started the host.
bool IsMainThreadDomain();

StorageKey PublicThreadLocalStorageAllocKey();
void PublicThreadLocalStorageRealeaseKey(StorageKey key);
/// The calling context's value, or `initial` while it has set none.
intptr_t PublicThreadLocalStorageGet(StorageKey key, intptr_t initial);
void PublicThreadLocalStorageSet(StorageKey key, intptr_t value);

StorageKey PublicThreadLocalSmartPointerAllocKey();
void PublicThreadLocalSmartPointerRealeaseKey(StorageKey key);
/// The calling context's reference, or nil. The context lets go of it when it ends.
std::shared_ptr<void> PublicThreadLocalSmartPointerGet(StorageKey key);
void PublicThreadLocalSmartPointerSet(StorageKey key, std::shared_ptr<void> value);

/// An integer, enumerator or pointer of which each context has its own.
template <class T>
class ThreadLocal {
public:
    explicit ThreadLocal(T initial = {}) : initial_(initial) {}
    ~ThreadLocal() { PublicThreadLocalStorageRealeaseKey(key_); }
    ThreadLocal(const ThreadLocal&) = delete;
    ThreadLocal& operator=(const ThreadLocal&) = delete;

    T Get() const { return Cast<T>(PublicThreadLocalStorageGet(key_, Cast<intptr_t>(initial_))); }
    void Set(T value) { PublicThreadLocalStorageSet(key_, Cast<intptr_t>(value)); }

private:
    template <class To, class From>
    static To Cast(From value) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<To>(value);
        } else {
            return static_cast<To>(value);
        }
    }

    const StorageKey key_ = PublicThreadLocalStorageAllocKey();
    const T initial_;
};

/// A shared reference of which each context has its own, nil at first.
template <class T>
class ThreadLocalSmartPointer {
public:
    ThreadLocalSmartPointer() = default;
    ~ThreadLocalSmartPointer() { PublicThreadLocalSmartPointerRealeaseKey(key_); }
    ThreadLocalSmartPointer(const ThreadLocalSmartPointer&) = delete;
    ThreadLocalSmartPointer& operator=(const ThreadLocalSmartPointer&) = delete;

    std::shared_ptr<T> Get() const { return std::static_pointer_cast<T>(PublicThreadLocalSmartPointerGet(key_)); }
    void Set(std::shared_ptr<T> value) { PublicThreadLocalSmartPointerSet(key_, std::move(value)); }

private:
    const StorageKey key_ = PublicThreadLocalSmartPointerAllocKey();
};

}  // namespace FvThreading
