#pragma once

#include "host/geometry/VoPoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/transform/TransformIDs.h"

/// How far `kMoveRelativeCmdBoss` moves its items on the pasteboard. Each dynamic step adds the offset anew.
class IMoveRelativeCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMOVERELATIVECMDDATA;

    /// With `notifyFirst`, the command also broadcasts before it moves anything.
    virtual void Set(VoPoint offset, bool notifyFirst) = 0;
    virtual VoPoint GetOffset() const = 0;
    /// The `notifyFirst` that was set.
    virtual bool GetFlag() const = 0;
    virtual void SetOffset(VoPoint offset) = 0;
};
