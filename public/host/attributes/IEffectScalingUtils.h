#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/attributes/AttributeIDs.h"
#include "host/database/UIDList.h"

class IEffectScalingUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IEFFECTSCALINGUTILS;

    /// What `IXPUtils` has to apply for the items' transparency effects to grow by `factor`.
    virtual AttributeBossList GetScaledEffects(VoReal factor, const UIDList& items) = 0;
};
