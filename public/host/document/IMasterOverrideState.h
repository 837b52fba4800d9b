#pragma once

#include "host/document/DocumentIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On a layout selection: how its items stand towards master overrides.
class IMasterOverrideState : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMASTEROVERRIDESTATE;

    /// Whether some item has an `IMasterOverrideable`.
    virtual bool HasOverrideSetting() const = 0;

    /// Whether those that do all allow overrides, or all forbid them.
    virtual bool IsOverrideSettingUniform() const = 0;
};

// The `IIntData` of `kAllowMasterOverrideCmdBoss`.
inline constexpr int32_t kForbidMasterOverrides = 0;
inline constexpr int32_t kAllowMasterOverrides = 1;
