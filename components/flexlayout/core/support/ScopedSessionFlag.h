#pragma once

#include "host/session/FolvaneSessionDataManager.h"

/// Keeps true under a key of the session data until the scope ends. Of nested scopes, the outermost removes the key.
class [[nodiscard]] ScopedSessionFlag {
public:
    explicit ScopedSessionFlag(FolvaneSessionDataStoreKeyType key) : key_(key), wasSet_(GetSessionDataShort(key) != 0) {
        FolvaneSessionDataManager::Insert(key_, true);
    }
    ScopedSessionFlag(const ScopedSessionFlag&) = delete;
    ~ScopedSessionFlag() {
        if (!wasSet_) FolvaneSessionDataManager::Remove(key_);
    }

private:
    FolvaneSessionDataStoreKeyType key_;
    bool wasSet_;
};
