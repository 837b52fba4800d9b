#include "database/IChangeWatcher.h"
#include "host/document/IDocument.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"

namespace {

/// Undo and redo bring back a style's attributes behind its setters' backs, so its description has to go.
class StyleCacheInvalidator final : public CVoUnknown<IChangeWatcher> {
public:
    using CVoUnknown::CVoUnknown;

    void Restored(std::span<VoControllingUnknown* const> objects) override {
        for (const VoControllingUnknown* object : objects) {
            // Only stored styles are restored; asking every item of a long step would cost a trip to memory each.
            if (object->GetClassID() != kObjectStyleBoss) continue;
            if (const auto cache = Query<IObjectStyleCache>(object))
                cache->Invalidate(QueryWorkspace(GetDataBase(object)));
        }
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleCacheInvalidator);
