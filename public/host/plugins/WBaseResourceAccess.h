#pragma once

#include <cstdint>

#include "host/plugins/FvFile.h"

class IResourceAccess {
public:
    virtual ~IResourceAccess() = default;

    /// Never nil, and owned by the module.
    virtual const FvFile* GetResourceFile() const = 0;
};

/// Access to a module's resource file, which counts as in use while an accessor exists.
class WBaseResourceAccess : public IResourceAccess {
public:
    /// A module has one.
    struct ResourceFileInfo {
        int16_t useCount = 0;
        int16_t openCount = 0;
        void* handle = nullptr;
        FvFile file;
    };

    explicit WBaseResourceAccess(ResourceFileInfo* info) : info_(info) { ++info_->useCount; }
    ~WBaseResourceAccess() override { --info_->useCount; }
    WBaseResourceAccess(const WBaseResourceAccess&) = delete;
    WBaseResourceAccess& operator=(const WBaseResourceAccess&) = delete;

    const FvFile* GetResourceFile() const override { return &info_->file; }

private:
    ResourceFileInfo* info_;
};
