#pragma once

#include "host/values/IVoStream.h"

/// A moment, the same in every time zone.
struct GlobalTime {
    int64_t microsecondsSince1970 = 0;

    /// Now, by the host's clock.
    static GlobalTime CurrentTime();

    void ReadWrite(IVoStream& stream) { stream.XferAs<int64_t>(microsecondsSince1970); }

    constexpr auto operator<=>(const GlobalTime&) const = default;
};
