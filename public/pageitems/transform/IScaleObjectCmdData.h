#pragma once

#include "pageitems/transform/IScaleObject.h"

/// The scale that `kRedefineScalingCmdBoss` has its items report, while they keep their look. It starts as (1, 1).
class IScaleObjectCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCALEOBJECTCMDDATA;

    virtual void Set(VoReal x, VoReal y) = 0;
    virtual VoReal GetX() const = 0;
    virtual VoReal GetY() const = 0;

    /// Borrowed while the command is processed. Without one, the command makes its own.
    virtual void SetScaleContext(IScaleObject::ScaleContext* context) = 0;
    virtual IScaleObject::ScaleContext* GetScaleContext() const = 0;
};
