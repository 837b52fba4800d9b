#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// What to do with an item's overrides of its style; -1 until set. Not stored.
class IObjStyleOverrideActionData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJSTYLEOVERRIDEACTIONDATA;

    virtual void SetAction(int32_t action) = 0;
    virtual int32_t GetAction() const = 0;
};
