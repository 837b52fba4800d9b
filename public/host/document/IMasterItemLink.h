#pragma once

#include "host/database/UIDRef.h"
#include "host/document/DocumentIDs.h"

/// On page items, in a host whose pages can override the items of their masters.
class IMasterItemLink : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMASTERITEMLINK;

    /// The master item that this one overrides, or none.
    virtual UID GetMasterItemUID() const = 0;
};
