#pragma once

#include <iosfwd>
#include <vector>

#include "scripting/ScriptEngine.h"

/// Runs a method with what `with` gave, each entry a parameter of the method. An entry that is none is refused with a
/// `RequestError` before anything is done, except for `m_Create`, when it is a property of the class made: it is set on
/// each new object after it is made, in the order given, in the same undo step.
ScriptAnswer CallMethod(const ScriptEngine& engine, const ScriptList& targets, ScriptID method, ScriptID objectClass,
                        const std::vector<ScriptParameter>& with);

/// Prints what objects of the class answer at the version, their bases' included: the properties, and the methods with
/// their parameters. False when nothing at all serves the class.
bool ListClass(std::ostream& out, ScriptID objectClass, ScriptVersion version);
