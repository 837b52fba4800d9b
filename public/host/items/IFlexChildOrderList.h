#pragma once

#include "host/database/UIDRef.h"
#include "host/items/ItemIDs.h"

/// On a flex container: the host's own record of the order of its children. A host need not keep one.
class IFlexChildOrderList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXCHILDORDERLIST;

    virtual void Clear() = 0;
    virtual void Append(UID child) = 0;
};
