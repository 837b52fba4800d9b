#pragma once

#include "host/database/UIDRef.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/Utils.h"

/// Names the items that the user may neither lock, unlock, hide nor show.
class IItemVetoUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IITEMVETOUTILS;

    virtual bool Vetoes(const UIDRef& item) const = 0;
};

/// False in a host without the utility.
inline bool IsVetoed(const UIDRef& item) {
    const Utils<IItemVetoUtils> veto;
    return veto && veto->Vetoes(item);
}
