#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On page items: what the host does when the user activates one.
class IPageItemEventAction : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMEVENTACTION;

    /// Each answers whether anything was done.
    virtual bool PerformAction() = 0;
    virtual bool PerformAlternateAction() = 0;
};
