#include "host/geometry/VoPathPoint.h"

#include "host/values/IVoStream.h"

void VoPathPoint::ModifyPoint(Handle handle, VoPoint position) {
    if (position == anchor_ && IsCorner()) return;
    VoPoint& dragged = handle == Handle::kLeft ? left_ : right_;
    VoPoint& opposite = handle == Handle::kLeft ? right_ : left_;
    dragged = position;
    if (IsCorner()) type_ = PathPointType::kCusp;
    if (type_ == PathPointType::kSmooth && dragged != anchor_) {
        opposite = anchor_ + (anchor_ - dragged) * (Distance(anchor_, opposite) / Distance(anchor_, dragged));
    }
}

void VoPathPoint::ReadWrite(IVoStream& stream) {
    stream.XferAs<int32_t>(type_);
    anchor_.ReadWrite(stream);
    if (!IsCorner()) {
        left_.ReadWrite(stream);
        right_.ReadWrite(stream);
    } else if (stream.IsReading()) {
        left_ = right_ = anchor_;
    }
}
