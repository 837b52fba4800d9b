#pragma once

#include "host/database/UIDList.h"
#include "host/values/ErrorCode.h"
#include "pageitems/fitting/FittingIDs.h"

/// On the session, where the host can analyse images: fits graphics so that their subject shows.
class IPrivateContentAwareFitManager : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRIVATECONTENTAWAREFITMANAGER;

    /// `explicitRequest` tells the user's own wish from a fitting by default.
    virtual bool CanContentAwareFit(const UIDList& items, bool explicitRequest) const = 0;
    /// Fits every frame with fittable content on its own, and succeeds even when none could be fitted.
    virtual ErrorCode ContentAwareFit(const UIDList& items, bool explicitRequest) = 0;

    /// While set, a fitting by default finds nothing to fit. It starts clear.
    virtual void SetFlag() = 0;
    virtual void ClearFlag() = 0;
};
