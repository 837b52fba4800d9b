#pragma once

#include "host/database/UIDList.h"
#include "host/geometry/IGeometry.h"
#include "host/scripting/IScript.h"

/// What recorded transformations are repeated on.
struct TransformAgainContext {
    UIDList target;
    InterfacePtr<IScript> parent;    ///< The document of the items, else the application.
    InterfacePtr<IGeometry> spread;  ///< Of the first item; nil when it is on none.
};
