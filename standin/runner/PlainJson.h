#pragma once

#include <optional>
#include <string_view>

#include "runner/JsonValues.h"

/// Reads a line such as nearly every script is made of: one object, strings of printable ASCII without escapes,
/// numbers, literals, lists and objects nested a few deep, and no key twice in an object. It answers what the full
/// parser would, or nothing for any other line, which is then left to the full parser and its messages.
std::optional<Json> ReadPlainJson(std::string_view line);

/// Frees a request from its leaves up, which spares it the library's way for any depth: a list of every element.
void FreeLeavesFirst(Json& value);
