#pragma once

#include "host/commands/Command.h"
#include "host/items/ItemIDs.h"
#include "pageitems/basic/support/Broadcast.h"

/// A command that changes who is whose child. It may run live, during a drag; the final `Do` then has nothing left to
/// do, unless the command was restarted.
class HierarchyCmd : public Command {
public:
    using Command::Command;

protected:
    void DoNotify() final { Broadcast(*this, IID_IHIERARCHY_CHANGE); }

private:
    virtual void ChangeHierarchy() = 0;

    void Do() final {
        if (RestartIfAsked()) doneDynamically_ = false;
        if (!doneDynamically_) ChangeHierarchy();
    }

    void DoDynamic() final {
        RestartIfAsked();
        ChangeHierarchy();
        doneDynamically_ = true;
    }

    bool doneDynamically_ = false;
};
