#pragma once

#include <string>

#include "host/database/UIDRef.h"

/// Tells the session's usage log what happened to an object style ("Created", "Applied", "Edited"), when it is on.
void LogStyleEvent(const std::string& what, IDataBase* database, UID style);
