#pragma once

#include "host/database/UIDList.h"
#include "pageitems/fitting/FittingIDs.h"

namespace Facade {

/// Fits frames and their content to each other.
class IFrameContentFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFRAMECONTENTFACADE;

    /// Tells the document's change tracker, if it has one, that the content of the items is about to change.
    virtual void NotifyRootOfItems(const UIDList& items) const = 0;
};

}  // namespace Facade
