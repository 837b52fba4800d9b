#pragma once

#include "host/geometry/CoordinateSpace.h"

class IVoUnknown;

/// From one of an item's spaces to another.
VoMatrix SpaceToSpaceMatrix(const IVoUnknown* item, const Transform::CoordinateSpace& from,
                            const Transform::CoordinateSpace& to);
