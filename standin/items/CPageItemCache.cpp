#include "host/items/CPageItemCache.h"

#include "host/items/IHierarchy.h"
#include "host/values/IVoStream.h"

void CPageItemCache::InvalidateCaches() {
    valid_ = {};
    const auto* hierarchy = Sibling<IHierarchy>();
    if (!hierarchy) return;
    if (const auto parent = Query<IPageItemCache>(GetDataBase(this), hierarchy->GetParentUID())) {
        parent->ChildInvalidated(this);
    }
}

void CPageItemCache::ChildInvalidated(IVoUnknown* /*child*/) { InvalidateCaches(); }

void CPageItemCache::SnapshotReadWrite(IVoStream& stream) {
    if (stream.IsReading()) valid_ = {};
}
