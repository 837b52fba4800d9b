/*
 * Builds transform commands with their bounds check and transformation data filled in, and unpacks
 * the same data again to compute each item's delta.
 */
#include "pageitems/basic/transform/TransformCommand.h"

#include "host/geometry/Spaces.h"

using Transform::CoordinateSpace;
using Transform::TransformOrigin;
using Transform::TransformValue;

NewCommand NewTransformCommand(UIDList items, const CoordinateSpace& space, const TransformOrigin& origin,
                               const TransformValue& value, ScalingMode scaling, BoundsCheck check) {
    NewCommand command(kTransformPageItemsCmdBoss, std::move(items));
    // Both interfaces are filled before the command is handed out, so a caller can process it at
    // once.
    command.Set<IBoundsData>(check).Set<ITransformCmdData>(space, origin, value, scaling);
    return command;
}

// The origin is of no account here, since a translation is the same about any point.
NewCommand NewMoveCommand(UIDList items, VoPoint offset, BoundsCheck check) {
    return NewTransformCommand(std::move(items), CoordinateSpace::Pasteboard(), TransformOrigin::InnerOrigin(),
                               TransformValue::TranslateBy(offset), ScalingMode::kByPreference, check);
}

std::vector<VoMatrix> ComputeInnerDeltas(const UIDList& items, const ITransformCmdData& data) {
    return ComputeInnerDeltas(items, data.GetCoordinateSpace(), data.GetTransformOrigin(), data.GetTransformMatrix());
}
