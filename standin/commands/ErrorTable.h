#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "host/commands/IErrorStringService.h"

/// The table of the host's own codes.
inline constexpr PluginID kHostPluginID{0};
inline constexpr ErrorTableID kHostErrorTable{1};

/// Define one at namespace scope, and the service of that table knows its rows: each a code and a literal sentence.
/// Several may add to one table.
struct ErrorTable {
    ErrorTable(PluginID plugIn, ErrorTableID table,
               std::initializer_list<std::pair<const ErrorCode, std::string_view>> rows);
};
