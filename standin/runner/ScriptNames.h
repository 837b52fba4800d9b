#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "scripting/ScriptCode.h"

enum class IDKind { kClass, kMethod, kProperty, kEnumeration };

/// By its constant's name without the prefix, else by its four characters. Fails with a `RequestError`.
ScriptID ParseID(IDKind kind, std::string_view text);

/// For a message: `GeometricBounds ('gbnd')`. Prefers a name of `kind`.
std::string DescribeID(IDKind kind, ScriptID id);

/// Whether the ID has a name of that kind.
bool IsNamed(IDKind kind, ScriptID id);

/// What an ID of that kind means, where its name does not tell it; empty otherwise.
std::string_view AboutID(IDKind kind, ScriptID id);

/// Prints every ID with both spellings, a line each, kind by kind.
void ListIDs(std::ostream& out);
