#pragma once

#include "host/commands/Command.h"

/// A command of the host that changes which items there are, or whose children they are.
class StructureCmd : public Command {
public:
    using Command::Command;

protected:
    /// Whether all are alive, and none is a spread, a layer or a page.
    static bool AreItems(const UIDList& objects);

    /// Each item once, without those that lie inside another.
    static UIDList Outermost(const UIDList& items);

    /// Gives each item the parent at its place in `parents`. They go in one after another from `position`, or in front.
    static ErrorCode Adopt(const UIDList& items, const UIDList& parents, int32_t position = kInFront);
    static ErrorCode Release(const UIDList& items);

    /// Moves the items to one parent in that way, each keeping its place on the pasteboard.
    static ErrorCode Reparent(const UIDList& items, const UIDRef& parent, int32_t position = kInFront);

private:
    static constexpr int32_t kInFront = -1;

    void DoNotify() final;
};
