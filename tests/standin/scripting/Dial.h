#pragma once

#include "support/ScriptFixture.h"

// A dial is a stored number that scripts can see. Two test providers serve it: the old one always, and the new one
// a few IDs, as the table in Dial.cpp says.
inline constexpr ScriptID kDialClass = "dial"_id;
inline constexpr ScriptID kKnobClass = "knob"_id;  ///< Inherits from the dial.
inline constexpr ScriptID kDialPrefsClass = "dprf"_id;

inline constexpr ScriptID kReading = "read"_id;    ///< Refuses what exceeds 100, but only after storing it.
inline constexpr ScriptID kServer = "srvr"_id;     ///< Read-only: "old", and "new" from version 5.0 on.
inline constexpr ScriptID kDialPrefs = "pdpr"_id;  ///< Leads to a preference object.
inline constexpr ScriptID kTurn = "turn"_id;       ///< Adds `p_By` as `kReading` would, and answers the sum.
inline constexpr ScriptID kEcho = "echo"_id;       ///< Answers `p_With`.
inline constexpr ScriptID kDump = "dump"_id;       ///< Reports an assertion, and answers a stream of `p_With`'s text.

/// What the providers were asked, in order: "old pre", "old flcl", "old post".
std::vector<std::string>& DialLog();
