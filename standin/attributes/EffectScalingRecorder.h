#pragma once

#include <vector>

#include "host/attributes/IEffectScalingUtils.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"

/// The stand-in's items have no transparency effects, so it notes what it is asked and gives a set answer.
class EffectScalingRecorder final : public CVoUnknown<IEffectScalingUtils> {
public:
    using CVoUnknown::CVoUnknown;

    static EffectScalingRecorder& Get() { return static_cast<EffectScalingRecorder&>(*Utils<IEffectScalingUtils>()); }

    AttributeBossList GetScaledEffects(VoReal factor, const UIDList&) override {
        factors.push_back(factor);
        return answer;
    }

    std::vector<VoReal> factors;
    AttributeBossList answer;
};
