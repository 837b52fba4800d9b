#pragma once

#include <optional>

#include "host/values/GlobalTime.h"

/// Makes `GlobalTime::CurrentTime` answer `now` until it is set back to none, which is the system's clock again.
void SetCurrentTime(std::optional<GlobalTime> now);
