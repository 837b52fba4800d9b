#pragma once

#include "host/database/UIDRef.h"
#include "host/items/ItemIDs.h"

/// A utility that the host may lack, in which case nothing is vetoed.
class IItemVetoUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IITEMVETOUTILS;

    /// Whether the item's lock and visibility must stay as they are.
    virtual bool IsVetoed(const UIDRef& item) const = 0;
};
