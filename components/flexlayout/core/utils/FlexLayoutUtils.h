/*
 * Declares the implementation of the flex layout utility interface, with its methods grouped by
 * the source file that holds them. The class has no fields of its own, so calls share nothing
 * through the object. For conflicts, the checks only report and the resolving methods write. A
 * drop goes through `AddItemsToFlexObject`, which sorts the children into rows and passes these to
 * `InsertItemsAtDropPosition`.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"

class FlexLayoutUtils final : public CVoUnknown<IFlexLayoutUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // FlexLayoutUtils.cpp
    InterfacePtr<IHierarchy> QueryRootFlexContainer(const IHierarchy* item) const override;

    // FlexLayoutUtilsStructure.cpp
    ErrorCode InsertAfterChild(const IHierarchy* child, const IVoUnknown* item) const override;
    ErrorCode InsertBeforeChild(const IHierarchy* child, const IVoUnknown* item) const override;
    ErrorCode InsertAtIndex(const IHierarchy* container, const IVoUnknown* item, int32_t index) const override;
    ErrorCode MoveOutOfFlexContainer(const IHierarchy* item) const override;
    void CollectLeafItems(const IVoUnknown* container, UIDList* leaves) const override;
    void RecordChildOrder(const UIDRef& container) const override;
    ErrorCode GroupItems(const UIDList& items) const override;
    ErrorCode UngroupItems(const UIDRef& group) const override;
    UIDList UngroupAndGetChildren(const UIDRef& container) const override;

    // FlexLayoutUtilsCreation.cpp
    UIDRef CreateFlexLayoutObject(const UIDRef& parent, const VoRect& bounds) const override;
    // Does nothing when the workspace has no style manager, or the root style no category list.
    void ApplyRootObjectStyle(const UIDList& items) const override;

    // FlexLayoutUtilsDrop.cpp
    std::vector<FlexRow> GetChildrenInPositionOrder(const UIDRef& container) const override;
    // `dropPoint` is in the container's inner coordinates, and the rectangle returned marks the
    // place in the same ones. An empty rectangle means that nothing was moved.
    ErrorOr<VoRect> InsertItemsAtDropPosition(const std::vector<FlexRow>& rows, VoPoint dropPoint,
                                              const FlexContainerAttrs& attributes,
                                              const UIDList& items) const override;
    // `dropPoint` is in pasteboard coordinates. The items go in as one sequence, which is aborted
    // as a whole when one of them fails.
    ErrorCode AddItemsToFlexObject(const UIDRef& container, const UIDList& items, VoPoint dropPoint) const override;

    // FlexLayoutUtilsDragOut.cpp
    void RemoveItemsFromFlexObjects(const UIDList& items) const override;

    // FlexLayoutUtilsConflicts.cpp
    ErrorOr<FlexSides> CheckForFillModeConflicts(const IHierarchy* container, FlexSizeMode widthMode,
                                                 FlexSizeMode heightMode,
                                                 const PlannedFlexModes& planned) const override;
    // True when the container wraps and a child fills the side across its direction, such as the
    // height in a row.
    ErrorOr<bool> CheckForCrossDirectionWrapConflict(const IHierarchy* container, FlexDirection direction,
                                                     FlexWrap wrap, const PlannedFlexModes& planned) const override;
    void ResolveConflictsBySettingChildrenFixed(const IHierarchy* container, FlexSides sides) const override;
    // Turns hugging into fixed on the given sides of the container itself; its children are not
    // written.
    void ResolveConflictsBySettingParentFixed(const IHierarchy* container, FlexSides sides) const override;
    void ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(const IHierarchy* container,
                                                                  FlexDirection direction) const override;
    void ResolveWrapConflictByDisablingWrap(const IHierarchy* container) const override;
    // The modes and wrap of the container passed in stay as they are; conflicts are settled in the
    // children, level by level.
    void ResolveConflictsInTree(const IHierarchy* container) const override;
    // Replaces both modes, so a side that filled becomes hugging or fixed.
    ErrorCode SyncContentSizeModesWithAutoSize(const IVoUnknown* item, AutoSizeKind autoSize) const override;

    // FlexLayoutUtilsQueries.cpp
    InnerContentBounds ComputeInnerContentBoundsInOuterStrokeSpace(const IVoUnknown* pageItem) const override;
    bool IsInTransformedFlexContainer(const IVoUnknown* item) const override;
    bool SelectionHasTransformedFlexItem() const override;
    bool IsSelectedFlexContainerLocked() const override;
    bool SelectionContainsLockedItem() const override;
    bool IsSelectionEmptyOrSingleFlexContainer() const override;
    bool CanItemsBeGrouped(const UIDList& items) const override;
    bool IsChildOfFlexContainer(const UIDRef& item) const override;
    bool IsNestedFlexContainer(const UIDRef& item) const override;
    bool HasTextFrameInFlexContainer(const UIDList& items) const override;
    bool SharesRootFlexContainer(const IHierarchy* item, const UIDList& others) const override;
};
