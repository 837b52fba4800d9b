#pragma once

#include "host/commands/CmdUtils.h"
#include "host/geometry/IBoundsData.h"
#include "pageitems/transform/ITransformCmdData.h"

// The transform command, filled and ready to be processed:
//
//     return NewMoveCommand(items, offset).Process();
//
// Unlike `Facade::ITransformFacade::TransformItems`, it strips no stand-offs and records nothing for transform again.

NewCommand NewTransformCommand(UIDList items, const Transform::CoordinateSpace& space,
                               const Transform::TransformOrigin& origin, const Transform::TransformValue& value,
                               ScalingMode scaling = ScalingMode::kByPreference,
                               BoundsCheck check = BoundsCheck::kDefault);

/// `offset` is on the pasteboard.
NewCommand NewMoveCommand(UIDList items, VoPoint offset, BoundsCheck check = BoundsCheck::kDefault);

/// What `data` changes in each item: its new inner-to-parent matrix is `delta * old`.
std::vector<VoMatrix> ComputeInnerDeltas(const UIDList& items, const ITransformCmdData& data);
