#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"

/// A key of the keyboard, by its code.
enum class VirtualKey : int32_t {};

inline constexpr VirtualKey kVirtualNullKey{};

class IPrivateStyleUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRIVATESTYLEUTILS;

    /// The key that older files mean by a 16-bit code.
    virtual VirtualKey ConvertShortcutKey(uint16_t oldCode) const = 0;
};
