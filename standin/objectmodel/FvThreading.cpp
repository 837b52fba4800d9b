#include "host/objectmodel/FvThreading.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <vector>

#include "host/objectmodel/BaseShutdownNotifierHelper.h"

using FvThreading::ContextID;
using FvThreading::StorageKey;

namespace {

/// Counts from 1. A number is never used again, so what a context keeps under a released key is never seen.
template <class ID>
ID NextID() {
    static std::atomic<uint32_t> last = 0;
    return ID(++last);
}

/// Values by key. An entry that was never set is empty.
template <class Value>
class Slots {
public:
    Value Get(StorageKey key) const { return key.Get() < values_.size() ? values_[key.Get()] : Value(); }

    /// Answers the earlier value, so that it dies only when the table is in order again.
    Value Exchange(StorageKey key, Value value) {
        if (key.Get() >= values_.size()) values_.resize(key.Get() + 1);
        return std::exchange(values_[key.Get()], std::move(value));
    }

private:
    std::vector<Value> values_;
};

struct Storage {
    Slots<std::optional<intptr_t>> values;
    Slots<std::shared_ptr<void>> references;
    std::vector<BaseShutdownNotifierHelper*> notifiers;
};

// Static destructors run after the main context has ended, and must find no storage rather than a dead one.
thread_local bool hasEnded = false;

struct Context {
    ~Context() {
        BaseShutdownNotifierHelper::Notify(kContextShutdownService);
        hasEnded = true;
    }

    Storage storage;
};

/// Nil once the calling context has ended.
Storage* CurrentStorage() {
    if (hasEnded) return nullptr;
    thread_local Context context;
    return &context.storage;
}

const ContextID kMainContext = FvThreading::GetExecutionContextID();

}  // namespace

namespace FvThreading {

ContextID GetExecutionContextID() {
    thread_local const auto id = NextID<ContextID>();
    return id;
}

bool IsMainThreadDomain() { return GetExecutionContextID() == kMainContext; }

StorageKey PublicThreadLocalStorageAllocKey() { return NextID<StorageKey>(); }

void PublicThreadLocalStorageRealeaseKey(StorageKey key) {
    if (Storage* storage = CurrentStorage()) storage->values.Exchange(key, std::nullopt);
}

intptr_t PublicThreadLocalStorageGet(StorageKey key, intptr_t initial) {
    const Storage* storage = CurrentStorage();
    return storage ? storage->values.Get(key).value_or(initial) : initial;
}

void PublicThreadLocalStorageSet(StorageKey key, intptr_t value) {
    if (Storage* storage = CurrentStorage()) storage->values.Exchange(key, value);
}

StorageKey PublicThreadLocalSmartPointerAllocKey() { return NextID<StorageKey>(); }

void PublicThreadLocalSmartPointerRealeaseKey(StorageKey key) { PublicThreadLocalSmartPointerSet(key, nullptr); }

std::shared_ptr<void> PublicThreadLocalSmartPointerGet(StorageKey key) {
    const Storage* storage = CurrentStorage();
    return storage ? storage->references.Get(key) : nullptr;
}

void PublicThreadLocalSmartPointerSet(StorageKey key, std::shared_ptr<void> value) {
    if (Storage* storage = CurrentStorage()) storage->references.Exchange(key, std::move(value));
}

}  // namespace FvThreading

BaseShutdownNotifierHelper::BaseShutdownNotifierHelper(ServiceID service) : service_(service) {
    if (Storage* storage = CurrentStorage()) storage->notifiers.push_back(this);
}

BaseShutdownNotifierHelper::~BaseShutdownNotifierHelper() {
    if (Storage* storage = CurrentStorage()) std::erase(storage->notifiers, this);
}

void BaseShutdownNotifierHelper::Register(std::function<void()> cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }

void BaseShutdownNotifierHelper::Notify(ServiceID service) {
    const Storage* storage = CurrentStorage();
    if (!storage) return;

    // Collected first: a clean-up may destroy its notifier.
    std::vector<std::function<void()>> due;
    for (BaseShutdownNotifierHelper* notifier : storage->notifiers) {
        if (notifier->service_ != service) continue;
        for (auto& cleanUp : std::exchange(notifier->cleanUps_, {})) due.push_back(std::move(cleanUp));
    }
    std::for_each(due.rbegin(), due.rend(), [](const auto& cleanUp) { cleanUp(); });
}
