#pragma once

#include <string>

#include "host/objectmodel/IDType.h"

/// The four characters.
std::string CodeOf(ScriptID id);
