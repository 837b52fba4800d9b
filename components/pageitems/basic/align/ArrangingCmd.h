#pragma once

#include "host/commands/Command.h"
#include "host/geometry/IBoundsData.h"
#include "host/geometry/IGeometry.h"
#include "pageitems/align/AlignCommands.h"
#include "pageitems/basic/align/Edge.h"
#include "pageitems/basic/align/ReferenceBounds.h"
#include "pageitems/basic/transform/TransformCommand.h"

/// What aligning and distributing share.
class ArrangingCmd : public SequenceCmd {
public:
    using SequenceCmd::SequenceCmd;

protected:
    const UIDRef& KeyObject() const { return Data<IUIDData>(IID_IALIGNKEYOBJECTDATA).Get(); }

    std::optional<VoRect> KeyObjectBounds() const {
        if (!Has<IGeometry>(KeyObject())) return std::nullopt;
        return VisibleBounds(KeyObject());
    }

    /// Brings an edge of the item to `position`, within this command's limits if it has any.
    ErrorCode MoveEdge(const UIDRef& item, Edge edge, VoReal position) const {
        const VoReal distance = position - edge.Of(VisibleBounds(item));
        if (IsZero(distance)) return kSuccess;

        NewCommand move = NewMoveCommand(item, edge.Offset(distance));
        if (const auto* limits = Sibling<IBoundsData>()) {
            std::optional<VoRect> limit = limits->GetLimit();
            if (limit && limit->IsEmpty()) limit.reset();
            move.Set<IBoundsData>(limits->GetMode(), limit, limits->GetSpace());
        }
        return move.Process();
    }
};
