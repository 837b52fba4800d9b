#pragma once

#include "host/database/UIDList.h"
#include "host/values/ErrorCode.h"
#include "pageitems/creation/CreationIDs.h"

namespace Facade {

/// Deletes and duplicates items as the user does.
class IPageItemScrapFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMSCRAPFACADE;

    /// An item that stands directly in text can only be deleted alone, from a story that is not locked. True for none.
    virtual bool CanDeleteItems(const UIDList& items) const = 0;
    /// Warns first when text would suffer; "Cancel" changes nothing and gives `kSuccess`. A placeholder keeps each
    /// item's XML element, and a frame takes over the contour of its graphic. Open a sequence to make it one undo step.
    virtual ErrorCode DeleteItems(UIDList items) const = 0;

    /// False for none, and when one is inline.
    virtual bool CanDuplicateItems(const UIDList& items) const = 0;
    /// In place, each on its own layer. `kFailure` for none.
    virtual ErrorCode DuplicateItems(const UIDList& items) const = 0;
};

}  // namespace Facade
