#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/text/AnchoredPosition.h"
#include "host/text/TextIDs.h"

/// On the root of an anchored item's hierarchy.
class IAnchoredObjectData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IANCHOREDOBJECTDATA;

    virtual AnchoredPosition GetPosition() const = 0;
    virtual void SetPosition(AnchoredPosition position) = 0;
};
