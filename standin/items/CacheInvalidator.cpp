#include "database/IChangeWatcher.h"
#include "host/items/IHierarchy.h"
#include "host/items/IPageItemCache.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

namespace {

/// Undo restores data behind the setters' backs, so nothing else tells the caches.
class CacheInvalidator final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    Events Follows() const override { return 0; }
    void Restored(std::span<VoControllingUnknown* const> objects) override {
        // A long undo touches many objects that are no longer in cache.
        constexpr VoIID kUsed[] = {IID_IPAGEITEMCACHE, IID_IHIERARCHY};
        const VoControllingUnknown* previous = nullptr;
        for (std::size_t index = 0; index < objects.size(); ++index) {
            PrefetchAhead(index, objects.size(), kUsed, [&](std::size_t at) { return objects[at]; });
            const VoControllingUnknown* object = objects[index];
            if (std::exchange(previous, object) != object) InvalidateCachesOf(object);
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(CacheInvalidator);
