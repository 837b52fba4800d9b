#pragma once

#include "host/commands/Command.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/ItemIDs.h"
#include "pageitems/basic/support/Broadcast.h"

/// What the absolute and the relative move share.
class MoveCmd : public Command {
public:
    using Command::Command;

protected:
    /// A shift by `offset` on the pasteboard, as it acts on the item's inner-to-parent matrix.
    static VoMatrix Translation(const ITransform& item, VoPoint offset) {
        return VoMatrix::Translation(offset).PermuteLeftPast(InnerToPasteboardMatrix(&item));
    }
    static void MoveOnPasteboard(ITransform& item, VoPoint offset) { item.PreConcat(Translation(item, offset)); }

    void DoNotify() override { Broadcast(*this, kItemsMovedChange, IID_ITRANSFORM_CHANGE); }
    VoString CreateName() const override { return "Move Item"; }
};
