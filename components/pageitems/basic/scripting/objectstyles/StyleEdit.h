#pragma once

#include <functional>

#include "host/commands/ICommand.h"
#include "host/database/UIDRef.h"
#include "host/scripting/IScript.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

// The two ways in which scripts edit an object style: through the edit command with a record and a target, and through
// the facade with a target alone.

/// A new attribute target that holds what the style holds, with no fallback style. Nil when it cannot be made.
InterfacePtr<IVoUnknown> NewTargetFromStyle(const UIDRef& style);

using RecordChange = std::function<void(IObjectStyleInfo& record)>;
using TargetChange = std::function<void(IVoUnknown& target)>;

/// The command that edits the style in `workspace`: its record is the style's with `changeRecord`, its target filled
/// from the style with `changeTarget`. Not processed; nil when it cannot be made.
InterfacePtr<ICommand> NewStyleEditCommand(const UIDRef& workspace, const UIDRef& style,
                                           const RecordChange& changeRecord, const TargetChange& changeTarget = {});

/// Makes that command and processes it.
ErrorCode EditStyleRecord(const UIDRef& workspace, const UIDRef& style, const RecordChange& changeRecord,
                          const TargetChange& changeTarget = {});

/// Edits the style of the script object through the facade with a target filled from it and then `change`d.
ErrorCode EditStyleTarget(const RequestContext& context, IScript* style, const TargetChange& change);
