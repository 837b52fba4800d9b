#pragma once

#include "host/commands/IErrorStringService.h"

/// The resource that has a sentence for each code of "pageitems/ErrorIDs.h".
inline constexpr ErrorTableID kPageItemsErrorTable{1009};
