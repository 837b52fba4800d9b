#pragma once

#include <functional>
#include <optional>

#include "host/scripting/IScript.h"
#include "host/styles/IStyleGroupHierarchy.h"

/// No script moves a style or group nearer the top of the root group than this place: the root style and the built-in
/// styles come first, and keep their places.
inline constexpr int32_t kFirstUserPlaceAtRoot = 4;

/// Whether styles under the object hang from its workspace's root group: a document's, or the application's.
bool IsTopOfStyleTree(const IScript* object, const RequestContext& context);

/// The group whose children are the styles and groups of `parent`: the root group of the workspace for a document or
/// the application, else the parent's own node. Nil when there is none.
InterfacePtr<IStyleGroupHierarchy> StyleTreeOf(const IScript* parent, const RequestContext& context, ScriptID kind);

/// The root group of the object styles of the workspace that `object` belongs to; nil when there is none.
InterfacePtr<IStyleGroupHierarchy> ObjectStyleRootOf(const IScript* object, const RequestContext& context);

/// The interface that tells the objects of a script class apart in a tree of styles: the style record for a style, the
/// group record for a group. None, with a report, for any other class.
VoIID KindInterface(ScriptID kind);

enum class StyleTreeWalk { kChildren, kAllDescendants };

/// Calls `visit` for each child, or each descendant in the tree's order, that carries `iid`, until it answers false.
void VisitStyleTree(const IStyleGroupHierarchy& hierarchy, VoIID iid, StyleTreeWalk walk,
                    const std::function<bool(UID)>& visit);

/// The UID at `index`, counted from 0, among those that `VisitStyleTree` visits; the walk stops there. `kInvalidUID`
/// for a negative index or one past the last.
UID NthOfStyleTree(const IStyleGroupHierarchy& hierarchy, VoIID iid, StyleTreeWalk walk, int32_t index);

/// The styles at the top of the object-style tree of the workspace that `parent` belongs to, without the groups beside
/// them: how many there are, and the script object of the one at `index` appended (none outside them).
int32_t CountTopStyles(const IScript* parent, const RequestContext& context);
void AppendTopStyle(const IScript* parent, const RequestContext& context, int32_t index, ScriptList& objects);

/// The new name of `node` that a name of the older interchange gives: that interchange reads a name as its encoded full
/// path, so the last name of the path, decoded; a bare name is taken as it is. Nothing when the path leads through
/// other groups than those that hold the node, since a rename does not move it.
std::optional<VoString> FVXNewName(const VoString& encoded, const IStyleGroupHierarchy& node);
