#pragma once

#include "host/database/UIDRef.h"
#include "host/document/DocumentIDs.h"

class ISpreadUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISPREADUTILS;

    /// False also for what is no spread.
    virtual bool IsMaster(const UIDRef& spread) const = 0;
};
