#pragma once

#include "host/styles/IStyleGroupManager.h"
#include "host/values/ErrorOr.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

// What the accessors of the object-style provider share.

/// The style that a script object stands for, with the directory that holds it.
struct StyleTarget {
    InterfacePtr<IObjectStyleInfo> info;
    InterfacePtr<IStyleGroupManager> manager;
    UIDRef style;

    bool IsRoot() const { return manager && style.uid == manager->GetRootStyleUID(); }
    /// The workspace that holds the directory: the item list of the style commands.
    UIDRef Workspace() const { return GetUIDRef(manager); }
};

/// The object-style directory of the workspace that `object` belongs to; nil when there is none.
InterfacePtr<IStyleGroupManager> QueryStyleManager(const ScriptCall& call, const IScript* object);

/// The style of the call's object. `kScriptMissingObjectError` for an object that is no style.
ErrorOr<StyleTarget> FindStyle(const ScriptCall& call);

/// The same, and `kRootStyleAccessError` for the root style, whose properties no script reaches.
ErrorOr<StyleTarget> FindEditableStyle(const ScriptCall& call);

/// The style of `object` when it is a style of `database`; nothing otherwise.
std::optional<UID> StyleOfDatabase(const IScript* object, IDataBase* database, const RequestContext& context);

/// The style of that name or full path; `kInvalidUID` when there is none, and when the name is a group's.
UID FindStyleNamed(const IStyleGroupManager& manager, const VoString& name);

/// Answers the script object of the style, or a nil object for none.
ErrorCode AnswerStyle(const ScriptCall& call, IDataBase* database, UID style);

/// Lower-cased, for comparisons that ignore case.
VoString LowerCased(const VoString& name);

// The accessors and methods of the provider. Each takes the call of its property or method.

ErrorCode GetName(ScriptCall& call);
ErrorCode PutName(ScriptCall& call);
ErrorCode GetBasedOn(ScriptCall& call);
ErrorCode PutBasedOn(ScriptCall& call);
ErrorCode GetCategoryState(ScriptCall& call);
ErrorCode PutCategoryState(ScriptCall& call);
ErrorCode GetApplyNextParagraphStyle(ScriptCall& call);
ErrorCode PutApplyNextParagraphStyle(ScriptCall& call);
ErrorCode GetNamedGrid(ScriptCall& call);
ErrorCode PutNamedGrid(ScriptCall& call);
ErrorCode GetShortShortcut(ScriptCall& call);
ErrorCode PutShortShortcut(ScriptCall& call);
ErrorCode GetLongShortcut(ScriptCall& call);
ErrorCode PutLongShortcut(ScriptCall& call);
ErrorCode AccessPropertiesRecord(ScriptCall& call);

ErrorCode GetDefaultStyle(ScriptCall& call);
ErrorCode PutDefaultStyle(ScriptCall& call);
ErrorCode GetAppliedDefaultStyle(ScriptCall& call);
ErrorCode PutAppliedDefaultStyle(ScriptCall& call);
ErrorCode GetAppliedStyle(ScriptCall& call);
ErrorCode PutAppliedStyle(ScriptCall& call);

ErrorCode ApplyStyle(ScriptCall& call);
ErrorCode CreateStyle(ScriptCall& call);
ErrorCode DeleteStyle(ScriptCall& call);
ErrorCode DuplicateStyle(ScriptCall& call);
ErrorCode MoveStyle(ScriptCall& call);
ErrorCode RenameStyle(ScriptCall& call);
ErrorCode DeleteReplacingStyle(ScriptCall& call);
