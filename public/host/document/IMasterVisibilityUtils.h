#pragma once

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"

class IMasterVisibilityUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMASTERVISIBILITYUTILS;

    /// Whether every listed master spread shows its items. A new one does.
    virtual bool AreItemsShown(const UIDList& masterSpreads) const = 0;
};
