#pragma once

#include <yoga/Yoga.h>

class ChildReader;
class IHierarchy;

/// Where a container's node stands.
enum class ContainerNode {
    kInParentTree,   ///< A transformed container is a leaf there, of the size that its own pass gives it.
    kPassRoot,       ///< It hugs by its own record, even when transformed inside a flex container.
    kSizedPassRoot,  ///< As above, but its parent's pass has given it its size already: filling counts as fixed.
};

/// These style a node from the item's record and its current size, which they note on a node of a `YogaTree`. An
/// invalid setting leaves the engine's default.
void ApplyContainerStyle(YGNodeRef node, const IHierarchy& container, ContainerNode role);

/// For a child that is no flex container. Switches off the auto-size of a text frame, provided that the user can be
/// told. `siblings` reads the children of the child's parent.
void ApplyChildStyle(YGNodeRef node, const IHierarchy& child, const ChildReader& siblings);
