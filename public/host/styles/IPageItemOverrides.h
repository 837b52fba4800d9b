#pragma once

#include <optional>

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/LayoutAttribute.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoReal.h"

/// On page items: where the item departs from the size and the position that its object style prescribes.
class IPageItemOverrides : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMOVERRIDES;

    virtual std::optional<VoReal> GetOverride(LayoutAttribute attribute) const = 0;
    virtual void SetOverride(LayoutAttribute attribute, VoReal value) = 0;
    virtual void ClearOverride(LayoutAttribute attribute) = 0;
    virtual void ClearAllOverrides() = 0;
};
