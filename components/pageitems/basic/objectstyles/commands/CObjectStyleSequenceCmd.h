#pragma once

#include <source_location>
#include <string_view>

#include "host/commands/Command.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"

/// The base of the sequences that run a command for each of a list of object styles. Their item list holds the
/// workspace, whose database they work in. As for the single commands, this host asks no command whether it may run
/// with little memory, so there is no `LowMemIsOK`.
class CObjectStyleSequenceCmd : public SequenceCmd {
public:
    using SequenceCmd::SequenceCmd;

protected:
    void SetUpTarget() override {
        if (HasItems()) SetTarget(Items().GetDataBase());
    }

    /// The styles of the listed workspace; nil, and `missingWorkspace` reported, when the list holds none.
    InterfacePtr<IStyleGroupManager> QueryListedStyles(
        std::string_view missingWorkspace, std::source_location where = std::source_location::current()) const {
        const auto workspace = Query<IWorkspace>(Items().First());
        if (!workspace) {
            ASSERT_FUNC(missingWorkspace, where);
            return nullptr;
        }
        auto styles = QueryObjectStyles(workspace);
        Verify(styles, "sgm", where);
        return styles;
    }
};
