/*
 * Places the handles of a live shape as squares centred on points of the item's path bounds. The
 * path bounds are used and not the stroke bounds, so the width of a stroke does not move a handle.
 */
#include "paths/LiveShapeRecorder.h"

#include "host/geometry/IGeometry.h"
#include "objectmodel/HostImplementation.h"

namespace {

VoRect SquareAround(VoPoint centre, VoReal size) {
    // Half the size goes to each side: a size of 6 around x = 100 reaches from 97 to 103.
    const VoPoint half{size / 2, size / 2};
    return VoRect::Spanning(centre - half, centre + half);
}

}  // namespace

std::vector<ModeHandle> LiveShapeRecorder::GetModeHandles() const {
    return {ModeHandle::kTopLeft, ModeHandle::kTopRight, ModeHandle::kBottomLeft, ModeHandle::kBottomRight};
}

VoRect LiveShapeRecorder::GetMainHandleBox(const GraphicsData&, const IGeometry& item, VoReal size) const {
    const VoRect bounds = item.GetPathBoundingBox();
    return SquareAround({bounds.right, (bounds.top + bounds.bottom) / 2}, size);
}

VoRect LiveShapeRecorder::GetModeHandleBox(const GraphicsData&, const IGeometry& item, ModeHandle handle,
                                           VoReal size) const {
    const VoRect bounds = item.GetPathBoundingBox();
    // Two tests pick the corner: kBottomLeft is not right but bottom, so it gets the left and
    // bottom edges. A handle that passes neither test lands at the top left.
    const bool isRight = handle == ModeHandle::kTopRight || handle == ModeHandle::kBottomRight;
    const bool isBottom = handle == ModeHandle::kBottomLeft || handle == ModeHandle::kBottomRight;
    return SquareAround({isRight ? bounds.right : bounds.left, isBottom ? bounds.bottom : bounds.top}, size);
}

DEFINE_HOST_IMPLEMENTATION(LiveShapeRecorder);
