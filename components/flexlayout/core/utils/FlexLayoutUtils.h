#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"

class FlexLayoutUtils final : public CVoUnknown<IFlexLayoutUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // FlexLayoutUtils.cpp
    InterfacePtr<IHierarchy> QueryRootFlexContainer(const IHierarchy* item) const override;

    // FlexLayoutUtilsConflicts.cpp
    ErrorOr<FlexSides> CheckForFillModeConflicts(const IHierarchy* container, FlexSizeMode widthMode,
                                                 FlexSizeMode heightMode,
                                                 const PlannedFlexModes& planned) const override;
    ErrorOr<bool> CheckForCrossDirectionWrapConflict(const IHierarchy* container, FlexDirection direction,
                                                     FlexWrap wrap, const PlannedFlexModes& planned) const override;
    void ResolveConflictsBySettingChildrenFixed(const IHierarchy* container, FlexSides sides) const override;
    void ResolveConflictsBySettingParentFixed(const IHierarchy* container, FlexSides sides) const override;
    void ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(const IHierarchy* container,
                                                                  FlexDirection direction) const override;
    void ResolveWrapConflictByDisablingWrap(const IHierarchy* container) const override;
    void ResolveConflictsInTree(const IHierarchy* container) const override;

    // FlexLayoutUtilsQueries.cpp
    InnerContentBounds ComputeInnerContentBoundsInOuterStrokeSpace(const IVoUnknown* pageItem) const override;
    bool IsInTransformedFlexContainer(const IVoUnknown* item) const override;
    bool SelectionHasTransformedFlexItem() const override;
};
