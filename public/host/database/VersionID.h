#pragma once

#include "host/objectmodel/IDType.h"

/// Ordered by the major number, then the minor one.
struct FormatVersion {
    int32_t major = 0;
    int32_t minor = 0;

    constexpr auto operator<=>(const FormatVersion&) const = default;
};

/// A format of the data that one plug-in stores.
struct VersionID {
    PluginID plugIn;
    FormatVersion format;

    constexpr bool operator==(const VersionID&) const = default;
};
