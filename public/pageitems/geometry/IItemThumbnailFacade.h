#pragma once

#include <memory>

#include "host/database/UIDList.h"
#include "host/drawing/SnapshotUtils.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"

namespace Facade {

class IItemThumbnailFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IITEMTHUMBNAILFACADE;

    /// A picture of the items, at most 256 pixels each way and never enlarged. Nil when nothing of them lies on the
    /// first one's pasteboard. A snapshot whose status is a failure comes back undrawn.
    virtual std::unique_ptr<SnapshotUtils> DrawThumbnail(const UIDList& items) const = 0;
};

}  // namespace Facade
