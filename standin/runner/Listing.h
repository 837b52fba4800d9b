#pragma once

#include <iosfwd>

/// Prints what the running session received from its plug-in, a line each, in the order in which it came.
void ListRegistrations(std::ostream& out);
