#pragma once

#include "host/objectmodel/IDType.h"

// The plug-ins under whose IDs the module's stored data has its format versions.
inline constexpr PluginID kPageItemsPluginID{0x2C01};
inline constexpr PluginID kClipPluginID{0x8801};
