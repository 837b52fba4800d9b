#pragma once

#include "host/commands/Command.h"

class IWorkspace;

/// The host's deletion of style groups, the groups of its item list. Each style inside them goes through
/// `DeleteStyle`, with the replacement and formatting choice that the command's `IStyleRemapData` gives for it (none
/// and false without an entry); then the groups go, with the groups inside them. A group that still holds a style
/// after its hooks, because a deletion was refused, stays.
class CDeleteStyleGroupCmd : public Command {
public:
    CDeleteStyleGroupCmd(IVoUnknown* boss, ClassID ownClass) : Command(boss), ownClass_(ownClass) {}

protected:
    void Do() override;
    void DoNotify() override;
    VoString CreateName() const override;

    /// Deletes one style of a group: what used it takes `replacement`, a nil UIDRef for none.
    virtual ErrorCode DeleteStyle(const UIDRef& style, const UIDRef& replacement, bool preserveFormatting) = 0;

    /// The workspace whose styles the database holds.
    static InterfacePtr<IWorkspace> QueryDataBaseWorkspace(IDataBase* database);

private:
    ClassID ownClass_;
};
