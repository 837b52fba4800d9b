#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/InterfacePtr.h"

/// Says which of the measurements that an item remembers are still true.
class IPageItemCache : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMCACHE;

    /// Clears every flag and tells the parent. Call it after any change that may alter the item's bounds.
    virtual void InvalidateCaches() = 0;

    /// The stroke bounds.
    virtual void SetGeometryCacheValid(bool valid) = 0;
    virtual bool IsGeometryCacheValid() const = 0;

    /// The path bounds.
    virtual void SetPathGeometryCacheValid(bool valid) = 0;
    virtual bool IsPathGeometryCacheValid() const = 0;

    /// The painted bounds.
    virtual void SetShapeCacheValid(bool valid) = 0;
    virtual bool IsShapeCacheValid() const = 0;

    /// Whatever else is derived from the path.
    virtual void SetPathItemCacheValid(bool valid) = 0;
    virtual bool IsPathItemCacheValid() const = 0;

    /// `child` is any interface of the child whose caches were invalidated.
    virtual void ChildInvalidated(IVoUnknown* child) = 0;
};

/// Does nothing for nil, and for an object without a cache.
inline void InvalidateCachesOf(const IVoUnknown* item) {
    if (const auto cache = Query<IPageItemCache>(item)) cache->InvalidateCaches();
}
