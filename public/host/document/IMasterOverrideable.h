#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On page items: whether a page may override the item, when it lies on a master spread. At first it may.
class IMasterOverrideable : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMASTEROVERRIDEABLE;

    virtual bool ForbidsOverride() const = 0;
    virtual bool AllowsOverride() const = 0;
    virtual void SetAllowsOverride(bool allowed) = 0;
};
