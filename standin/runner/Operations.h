#pragma once

#include <array>

#include "runner/Request.h"

/// One `op` of the runner. It throws for a request that does not reach the engine.
struct Operation {
    std::string_view name;
    ScriptAnswer (*run)(const Request& request);
    std::array<std::string_view, 6> fields{};  ///< Beside those that any request may have.
    IDKind idKind = IDKind::kProperty;         ///< How a message names the ID of a failure.
};

/// Fails with a `RequestError`.
const Operation& FindOperation(std::string_view name);
