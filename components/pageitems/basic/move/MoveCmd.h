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
    static void MoveOnPasteboard(ITransform& item, VoPoint offset) {
        item.PreConcat(VoMatrix::Translation(offset).PermuteLeftPast(InnerToPasteboardMatrix(&item)));
    }

    void DoNotify() override { Broadcast(*this, kItemsMovedChange, IID_ITRANSFORM_CHANGE); }
    VoString CreateName() const override { return "Move Item"; }
};
