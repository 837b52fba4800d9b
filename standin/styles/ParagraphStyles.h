#pragma once

#include "host/commands/CommandData.h"
#include "objectmodel/BossTable.h"

/// The workspace's paragraph style of new text; where it stores none, that of the paragraph styles' directory.
inline constexpr VoIID IID_IDEFAULTPARASTYLE{HashName("IDefaultParaStyle")};

inline constexpr ClassID kParaStyleRootGroupBoss = "ParaStyleRootGroup"_class;
inline constexpr ClassID kParaStyleGroupBoss = "ParaStyleGroup"_class;
/// Sets the default paragraph style of the workspace in its item list to the style of its `IUIDData`.
inline constexpr ClassID kSetDefaultParaStyleCmdBoss = "SetDefaultParaStyleCmd"_class;

/// Makes a paragraph style at the top of the workspace's tree, and the tree when it has none yet. It follows itself.
/// A change of the model, for a command or a sequence.
UID NewParagraphStyle(const UIDRef& workspace, const VoString& name);

/// The paragraph style of `target` that has the full path of `style`; none when it has no such style.
UID ParaStyleCounterpart(IDataBase* target, const UIDRef& style);
