#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"

class IHierarchy;

/// On the root of a database that wants to hear of changes to its items before they are made. The stand-in has none.
class IItemChangeTracker : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IITEMCHANGETRACKER;

    virtual void ItemWillChange(const IHierarchy& item, ClassID change) = 0;
};
