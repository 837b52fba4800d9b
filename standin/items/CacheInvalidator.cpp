#include "database/IChangeWatcher.h"
#include "host/items/IPageItemCache.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Undo restores data behind the setters' backs, so nothing else tells the caches.
class CacheInvalidator final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    void Restored(std::span<VoControllingUnknown* const> objects) override {
        const VoControllingUnknown* previous = nullptr;
        for (const VoControllingUnknown* object : objects) {
            if (std::exchange(previous, object) != object) InvalidateCachesOf(object);
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(CacheInvalidator);
