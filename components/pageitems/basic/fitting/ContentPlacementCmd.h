#pragma once

#include "host/commands/Command.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "pageitems/fitting/FrameFittingOptions.h"

/// A command that places each of its items in the frame around it, and stops at the first failure. It passes over an
/// item that has no bounds, or whose parent has none.
class ContentPlacementCmd : public Command {
public:
    using Command::Command;

protected:
    /// Goes out before the change and after it.
    void DoNotify() override;

    /// The frame's own where they apply, and else the defaults.
    static FrameFittingOptions OptionsOf(const IGeometry& frame);

private:
    virtual ErrorCode Place(ITransform& content, const IGeometry& frame) const = 0;

    void Do() final;
};
