#pragma once

#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"

/// The command that makes a style or a style group in a workspace, for a script.
class NewStyleCommand {
public:
    NewStyleCommand(bool isStyle, InterfacePtr<IVoUnknown> workspace);

    /// Makes a style from the defaults of graphic frames, based on the root style, or a group, named `name` under
    /// `parent`, and answers it to the call. 1 when the new object has no script object.
    ErrorCode Create(ScriptCall& call, IStyleGroupManager& manager, const InterfacePtr<IStyleGroupHierarchy>& parent,
                     const VoString& name);

    /// False when the command cannot be made.
    explicit operator bool() const { return static_cast<bool>(command_); }

private:
    bool isStyle_;
    InterfacePtr<IVoUnknown> workspace_;
    NewCommand command_;
};

/// "Object Style " or "Style Set ", translated, with the first number that no object under `parent` has.
VoString UniqueNewName(bool isStyle, const IStyleGroupHierarchy* parent);

/// The group that `path` names, made with the groups that lead to it where it is missing; nil after a failure.
InterfacePtr<IStyleGroupHierarchy> GroupOfPath(const VoString& path, IStyleGroupManager& manager,
                                               const InterfacePtr<IVoUnknown>& workspace);

/// Answers a style or group that exists already, instead of making one; 1 when it has no script object.
ErrorCode AnswerExisting(ScriptCall& call, const IStyleGroupHierarchy& parent, UID existing);
