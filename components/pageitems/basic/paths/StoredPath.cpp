#include "pageitems/basic/paths/StoredPath.h"

#include "host/geometry/IOutlineReceiver.h"
#include "host/values/IVoStream.h"

PathSegment StoredPath::GetSegment(int32_t segment) const {
    const int32_t index = segment < 0 ? segment + NumPoints() : segment;
    if (segment >= NumSegments() || !HasPoint(index)) return {};
    const VoPathPoint& start = points[index];
    const VoPathPoint& end = points[IndexAfter(index)];
    const bool isStraight =
        start.GetRightDirPoint() == start.GetAnchorPoint() && end.GetLeftDirPoint() == end.GetAnchorPoint();
    return {isStraight ? PathSegment::Kind::kStraight : PathSegment::Kind::kCurved, start, end};
}

void StoredPath::Replay(IOutlineReceiver& receiver) const {
    if (points.empty()) return;
    receiver.MoveTo(points.front().GetAnchorPoint());
    for (int32_t segment = 0; segment < NumSegments(); ++segment) {
        const VoPathPoint& start = points[segment];
        const VoPathPoint& end = points[IndexAfter(segment)];
        if (start.IsCorner() && end.IsCorner()) {
            receiver.LineTo(end.GetAnchorPoint());
        } else {
            receiver.CurveTo(start.GetRightDirPoint(), end.GetLeftDirPoint(), end.GetAnchorPoint());
        }
    }
    if (!isOpen) receiver.ClosePath();
}

void StoredPath::ReadWrite(IVoStream& stream) {
    stream.XferList(points, VoPathPoint::kMinStoredSize, [&](VoPathPoint& point) { point.ReadWrite(stream); });
    stream.XferBool(isOpen);
}
