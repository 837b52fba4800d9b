#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"
#include "host/database/UIDList.h"
#include "host/values/ErrorCode.h"

/// The transparency effects of items.
class IXPUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IXPUTILS;

    /// Undoable. An empty list changes nothing.
    virtual ErrorCode ApplyAttributes(const AttributeBossList& changes, const UIDList& items) const = 0;
};
