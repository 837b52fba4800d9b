#pragma once

#include "host/database/UIDRef.h"
#include "host/document/DocumentIDs.h"

class ISpread;

class ISpreadUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISPREADUTILS;

    /// False also for what is no spread.
    virtual bool IsMaster(const UIDRef& spread) const = 0;

    /// How many pages come before the binding of a spread that has no `IBindingIndex` of its own.
    virtual int32_t GetDefaultBindingIndex(const ISpread& spread) const = 0;
};
