/*
 * Draws one item into a recording port, scaled so that the chosen area of the spread covers the
 * picture. SpreadToPixels supplies both the size and the drawing transform, so the two agree. An
 * area without a usable size makes Draw do nothing.
 */
#include "host/drawing/SnapshotUtils.h"

#include "drawing/RecordingPort.h"
#include "host/geometry/Spaces.h"

SnapshotUtils::SnapshotUtils(IDataBase* database, const Settings& settings)
    : database_(database), settings_(settings), port_(RecordingPort::Create()) {}

ErrorCode SnapshotUtils::GetStatus() const {
    const VoPoint size = GetSize();
    // The product is tested because two finite sides can still overflow together.
    return size.x > 0 && size.y > 0 && std::isfinite(size.x * size.y) ? kSuccess : kFailure;
}

void SnapshotUtils::Draw(UID item) {
    if (GetStatus() != kSuccess) return;
    const UIDRef object{database_, item};
    // RecordingPort::Draw applies a matrix to the pasteboard first, so the port's transform has to
    // lead from there back to the spread.
    const VoMatrix pasteboardToSpread =
        InnerToPasteboardMatrix(object.FindBoss()).Inverse() * InnerToSpreadMatrix(object.FindBoss());
    auto& port = static_cast<RecordingPort&>(*port_);
    port.SetTransform(pasteboardToSpread * SpreadToPixels());
    port.Draw(object, settings_.flags);
}

VoPoint SnapshotUtils::GetSize() const { return SpreadToPixels().TransformOffset(settings_.area.Dimensions()); }

VoMatrix SnapshotUtils::SpreadToPixels() const {
    const VoPoint pixelsPerPoint = settings_.scale * (settings_.resolution / kPointsPerInch);
    // The area's top left corner goes to (0, 0) before scaling. At scale 1, a resolution of twice
    // kPointsPerInch gives 2 pixels per point.
    return VoMatrix::Translation(-settings_.area.LeftTop()).Scale(pixelsPerPoint.x, pixelsPerPoint.y);
}
