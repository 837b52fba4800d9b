#pragma once

#include "host/commands/Command.h"

class IStyleGroupHierarchy;

/// The host's duplication of style groups, the groups of its item list. Each gets a copy right after it, in the same
/// parent, under a copy name that no child of that parent has, with a copy of every style and group inside, in order.
/// Styles are copied through `CopyStyleToGroup`; afterwards each copy is based on the copy of its original's based-on
/// style where that was copied too, else on the original's own. The item list then holds the copies, in the order of
/// the groups.
class CDuplicateStyleGroupCmd : public Command {
public:
    using Command::Command;

protected:
    void Do() override;
    void DoNotify() override;
    VoString CreateName() const override;

    /// Copies `sourceStyle`, of the database of `source`, to the end of `targetGroup`; answers the copy.
    virtual UID CopyStyleToGroup(IVoUnknown* source, IStyleGroupHierarchy* targetGroup, UID sourceStyle) = 0;
    virtual UID GetBasedOnUID(IDataBase* database, UID style) const = 0;
    virtual void SetBasedOnUID(IDataBase* database, UID style, UID basedOn) = 0;
    /// A style that stands for the copy of `sourceStyle`, which is then not made; `kInvalidUID` has it made.
    virtual UID GetStandInForCopy(IDataBase* database, UID sourceStyle) const = 0;
    /// Told of each copied group once everything inside it is copied.
    virtual void GroupDuplicated(const UIDRef& source, const UIDRef& copy) = 0;
};
