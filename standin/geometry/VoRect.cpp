#include "host/geometry/VoRect.h"

#include "host/values/IVoStream.h"

VoPoint VoRect::GetPoint(PointIndex index) const {
    switch (index) {
        case PointIndex::kTopCenter: return Midpoint(LeftTop(), RightTop());
        case PointIndex::kLeftCenter: return Midpoint(LeftTop(), LeftBottom());
        case PointIndex::kBottomCenter: return Midpoint(LeftBottom(), RightBottom());
        case PointIndex::kRightCenter: return Midpoint(RightTop(), RightBottom());
        case PointIndex::kLeftTop: return LeftTop();
        case PointIndex::kRightTop: return RightTop();
        case PointIndex::kRightBottom: return RightBottom();
        case PointIndex::kLeftBottom: return LeftBottom();
        default: return Center();
    }
}

void VoRect::ReadWrite(IVoStream& stream) {
    for (VoReal* edge : {&left, &top, &right, &bottom}) stream.XferReal(*edge);
}
