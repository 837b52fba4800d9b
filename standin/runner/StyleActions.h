#pragma once

#include "runner/Request.h"

/// What the styles panel of a host does to the object styles of `$doc`: `do` names the action, `names` the styles (full
/// paths, or the styles themselves), `using` a style that takes their place, `file` a style file or a document.
ScriptAnswer StyleAction(const Request& request);
