#pragma once

#include "host/geometry/ReferencePoint.h"
#include "host/scripting/CodeTable.h"
#include "pageitems/scripting/ScriptIDs.h"

inline constexpr CodeTable<ReferencePoint> kAnchorCodes{
    {en_TopLeftAnchor, ReferencePoint::kTopLeft},         {en_TopCenterAnchor, ReferencePoint::kTopCenter},
    {en_TopRightAnchor, ReferencePoint::kTopRight},       {en_LeftCenterAnchor, ReferencePoint::kLeftCenter},
    {en_CenterAnchor, ReferencePoint::kCenter},           {en_RightCenterAnchor, ReferencePoint::kRightCenter},
    {en_BottomLeftAnchor, ReferencePoint::kBottomLeft},   {en_BottomCenterAnchor, ReferencePoint::kBottomCenter},
    {en_BottomRightAnchor, ReferencePoint::kBottomRight},
};
