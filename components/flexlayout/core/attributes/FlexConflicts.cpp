/*
 * Asks the flex layout utilities where a container and its children contradict each other, and
 * settles what was found in favour of one side. FindConflicts only reports; its result goes to
 * MakeChildrenGiveWay or MakeContainerGiveWay, and the caller's choice between the two decides
 * whose settings change.
 */
#include "flexlayout/core/attributes/FlexConflicts.h"
#include "flexlayout/core/support/FlexNotices.h"
#include "host/objectmodel/Utils.h"

ErrorOr<FlexConflicts> FindConflicts(const IHierarchy& container, const FlexContainerAttrs& attributes,
                                     const PlannedFlexModes& planned) {
    const Utils<IFlexLayoutUtils> flex;
    // The first check that fails ends the search, and its error is handed on in place of a partial
    // result.
    const auto sides =
        flex->CheckForFillModeConflicts(&container, attributes.widthMode, attributes.heightMode, planned);
    if (!sides) return Failure{sides.Error()};
    const auto wrap =
        flex->CheckForCrossDirectionWrapConflict(&container, attributes.direction, attributes.wrap, planned);
    if (!wrap) return Failure{wrap.Error()};
    return FlexConflicts{*sides, *wrap};
}

// The direction comes from the caller, since the attributes being set may not be stored in the
// container yet. Conflicts of both kinds bring two toasts; empty ones change nothing.
void MakeChildrenGiveWay(const IHierarchy& container, FlexDirection direction, const FlexConflicts& conflicts) {
    const Utils<IFlexLayoutUtils> flex;
    if (conflicts.sides.Any()) {
        ShowConflictToast(FlexConflict::kHugAndFill);
        flex->ResolveConflictsBySettingChildrenFixed(&container, conflicts.sides);
    }
    if (conflicts.wrap) {
        ShowConflictToast(FlexConflict::kWrapAndFill);
        flex->ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(&container, direction);
    }
}

void MakeContainerGiveWay(const IHierarchy& container, const FlexConflicts& conflicts) {
    const Utils<IFlexLayoutUtils> flex;
    if (conflicts.sides.Any()) {
        ShowConflictToast(FlexConflict::kHugAndFill);
        // The container gives up its own sizing on the sides in conflict, and the children keep
        // theirs.
        flex->ResolveConflictsBySettingParentFixed(&container, conflicts.sides);
    }
    if (conflicts.wrap) {
        ShowConflictToast(FlexConflict::kWrapAndFill);
        flex->ResolveWrapConflictByDisablingWrap(&container);
    }
}
