#pragma once

#include "host/values/ErrorOr.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"

/// The settings of a container that those of its children contradict.
struct FlexConflicts {
    FlexSides sides;
    bool wrap = false;

    bool Any() const { return sides.Any() || wrap; }
    FlexConflicts operator|(const FlexConflicts& other) const { return {sides | other.sides, wrap || other.wrap}; }
};

/// What the conflicts would be if the container had these attributes.
ErrorOr<FlexConflicts> FindConflicts(const IHierarchy& container, const FlexContainerAttrs& attributes,
                                     const PlannedFlexModes& planned = {});

/// Both tell the user of each kind of conflict that they resolve.
void MakeChildrenGiveWay(const IHierarchy& container, FlexDirection direction, const FlexConflicts& conflicts);
void MakeContainerGiveWay(const IHierarchy& container, const FlexConflicts& conflicts);
