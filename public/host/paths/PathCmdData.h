#pragma once

#include "host/commands/CommandData.h"
#include "host/geometry/VoMatrix.h"
#include "host/paths/PathIDs.h"
#include "host/paths/PathSelectionList.h"

/// Where `kSetPathGeometryCmdBoss` puts the paths of its own `IPathGeometry` in each of its items.
struct PathInsertion {
    static constexpr int32_t kAtEnd = -1;

    int32_t pathIndex = kAtEnd;  ///< With both indexes `kAtEnd`, they are appended. This host knows no other place.
    int32_t pointIndex = kAtEnd;
    VoMatrix matrix{};  ///< Into the item's inner coordinates.
};

using IPathTransformData = IValueData<PathInsertion, IID_IPATHTRANSFORMDATA>;

/// On a command that works on selected points instead of whole items.
using IPathSelectionData = IValueData<PathSelectionList, IID_IPATHSELECTIONDATA>;
