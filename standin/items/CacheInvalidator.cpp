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

    void Restored(std::span<VoControllingUnknown* const> objects) override {
        const VoControllingUnknown* previous = nullptr;
        for (std::size_t index = 0; index < objects.size(); ++index) {
            Prefetch(objects, index);
            const VoControllingUnknown* object = objects[index];
            if (std::exchange(previous, object) != object) InvalidateCachesOf(object);
        }
    }

private:
    /// A long undo touches many objects that are no longer in cache, and waiting for each in turn is most of its time.
    static void Prefetch(std::span<VoControllingUnknown* const> objects, std::size_t index) {
        constexpr std::size_t kAhead = 8;
        constexpr VoIID kUsed[] = {IID_IPAGEITEMCACHE, IID_IHIERARCHY};
        if (index + 3 * kAhead < objects.size()) PrefetchLine(objects[index + 3 * kAhead]);
        if (index + 2 * kAhead < objects.size()) {
            for (const VoIID iid : kUsed) BossAccess::PrefetchSlot(*objects[index + 2 * kAhead], iid);
        }
        if (index + kAhead < objects.size()) {
            for (const VoIID iid : kUsed) BossAccess::PrefetchImplementation(*objects[index + kAhead], iid);
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(CacheInvalidator);
