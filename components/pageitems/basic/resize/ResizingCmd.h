#pragma once

#include <optional>

#include "host/commands/Command.h"
#include "pageitems/basic/transform/LayoutAdjustmentPause.h"

/// The base of the commands that give items new bounds. They broadcast before the change as well as after it.
class ResizingCmd : public Command {
public:
    using Command::Command;

protected:
    /// Call it when nothing can refuse the change any more, and before making it.
    void AnnounceResize();

    /// Whether the next broadcast is also one of pages. `AnnounceResize` sets it when any item is a page.
    bool resizesPage_ = false;

private:
    void DoNotify() final;

    std::optional<LayoutAdjustmentPause> pause_;
};
