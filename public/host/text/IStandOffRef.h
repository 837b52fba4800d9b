#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/TextIDs.h"

/// On page items: the stand-off that the item owns.
class IStandOffRef : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTANDOFFREF;

    virtual UID GetStandOffUID() const = 0;
    virtual void SetStandOffUID(UID standOff) = 0;
};
