#pragma once

#include "host/commands/CommandData.h"
#include "host/paths/PathIDs.h"

enum class ShapeKind : int32_t {
    kRectangle = 0,
    kTriangle = 1,
    kPolygon = 2,
    kOval = 3,
    kClosedPath = 4,  ///< This and the next keep the points and the corner effect.
    kOpenPath = 5,
    kLine = 6,          ///< The diagonal from the left-top corner.
    kStraightLine = 7,  ///< Through the centre, along the longer side.
};

struct ShapeChange {
    ShapeKind shape = ShapeKind::kRectangle;
    ClassID cornerEffect{};  ///< Such as `kRoundedCornerBoss`; none for plain corners.
    VoReal radius = 0;       ///< Only with a corner effect. Not negative.
    int32_t sides = 0;       ///< Only for a polygon: 3 to 100.
    int32_t starInset = 0;   ///< Only for a polygon: 0 to 100 per cent.
};

/// `kChangeShapeCmdBoss` gives each of its items that shape, within the inner bounds of its paths. A value out of range
/// fails it.
using IChangeShapeCmdData = IValueData<ShapeChange, IID_ICHANGESHAPECMDDATA>;
