#pragma once

#include "host/items/IPageItemCache.h"
#include "host/objectmodel/CVoUnknown.h"

class IVoStream;

/// The plain cache flags. A child's invalidation is also the item's own, and so travels to the root.
class CPageItemCache : public CVoUnknown<IPageItemCache> {
public:
    using CVoUnknown::CVoUnknown;

    void InvalidateCaches() override;
    void SetGeometryCacheValid(bool valid) final { valid_.geometry = valid; }
    bool IsGeometryCacheValid() const final { return valid_.geometry; }
    void SetPathGeometryCacheValid(bool valid) final { valid_.pathGeometry = valid; }
    bool IsPathGeometryCacheValid() const final { return valid_.pathGeometry; }
    void SetShapeCacheValid(bool valid) final { valid_.shape = valid; }
    bool IsShapeCacheValid() const final { return valid_.shape; }
    void SetPathItemCacheValid(bool valid) final { valid_.pathItem = valid; }
    bool IsPathItemCacheValid() const final { return valid_.pathItem; }
    void ChildInvalidated(IVoUnknown* child) override;

    /// A snapshot holds none of the measurements that the flags vouch for, so restoring one clears them.
    void SnapshotReadWrite(IVoStream& stream);

private:
    struct Flags {
        bool geometry = false;
        bool pathGeometry = false;
        bool shape = false;
        bool pathItem = false;
    };

    Flags valid_;
};
