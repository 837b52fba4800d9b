#pragma once

#include "host/plugins/WBaseResourceAccess.h"

/// Access to this module's resource file.
class WResourceAccess final : public WBaseResourceAccess {
public:
    WResourceAccess();

    /// Reports it if the present file is in use, and sets the new one anyway.
    static void SetResourceFile(const FvFile& file);
};
