#include "host/items/CPageItemCache.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/IPageItemBoundsList.h"

namespace {

/// The cache of an item without a bounds list.
class PageItemCache final : public CPageItemCache {
public:
    using CPageItemCache::CPageItemCache;
};

/// The cache of a container, which passes a child's invalidation on to its bounds list.
class PageItemBoundsCache final : public CPageItemCache {
public:
    using CPageItemCache::CPageItemCache;

    void ChildInvalidated(IVoUnknown* child) override {
        if (boundsList_) boundsList_->Invalidate(child);
        CPageItemCache::ChildInvalidated(child);
    }

private:
    IPageItemBoundsList* const boundsList_ = Sibling<IPageItemBoundsList>();
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemCache, kPageItemCacheImpl);
DEFINE_IMPLEMENTATION(PageItemBoundsCache, kPageItemBoundsCacheImpl);
