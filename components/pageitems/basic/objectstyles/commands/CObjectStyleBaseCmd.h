#pragma once

#include "host/commands/Command.h"
#include "host/objectmodel/ISession.h"

/// The base of the commands on single object styles. Its item list holds the workspace, or the page items that a style
/// is applied to; it works in that list's database. The style is named by `IUIDData`, which wins, or else by the full
/// path in `IStringData`; with `IID_IOBJSTYLESSHOWALERTFLAG` set, a refused style is also told to the user.
/// This host has no low-memory mode and asks no command whether it may run in one, so there is no `LowMemIsOK` here.
class CObjectStyleBaseCmd : public Command {
public:
    using Command::Command;

protected:
    /// The database of the item list, when there is one.
    void SetUpTarget() override;

    /// The UID of the named style in the command's workspace; `kInvalidUID` when there is none.
    UID FindStyleByName(const VoString& name) const;
    /// Whether the command may go on: with `mustExist`, the style must be a live style; else its name must be free.
    bool VerifyStyleReference(bool mustExist);
    /// False for a live object that is no object style, such as a group, with the refusal reported and the command
    /// failed; true for a style, and for a UID that names nothing, which the caller judges.
    bool AcceptsAsStyle(const UIDRef& object) const;
    /// The name the command gives its style: its `IStringData`, else the full path of its `IUIDData`, which it then
    /// keeps in its `IStringData`.
    virtual VoString GetStyleName();
    /// The workspace of the first item: the item itself, or its document's.
    InterfacePtr<IWorkspace> QueryWorkspace() const;
    /// The named style, found by name once and then kept in `IUIDData`; names nothing when there is none.
    UIDRef GetStyleRef();
};
