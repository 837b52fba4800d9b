#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/InterfacePtr.h"
#include "host/values/ErrorOr.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

class IHierarchy;
enum class AutoSizeKind : int32_t;

/// The children in one line of a container, be it a row or a column.
using FlexRow = std::vector<UIDRef>;

/// A choice of the two dimensions.
struct FlexSides {
    bool width = false;
    bool height = false;

    bool Any() const { return width || height; }
    FlexSides operator|(const FlexSides& other) const { return {width || other.width, height || other.height}; }
    bool operator==(const FlexSides&) const = default;
};

/// The size modes that a child is about to be given, for a check to use in place of the stored ones.
struct PlannedFlexModes {
    const IHierarchy* child = nullptr;
    FlexContentAttrs modes{};
};

/// Inspects and changes flex trees: a root flex container with all its descendants.
class IFlexLayoutUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTUTILS;

    /// The outermost enabled flex container among the item and its ancestors. Nil when there is none, and for nil.
    virtual InterfacePtr<IHierarchy> QueryRootFlexContainer(const IHierarchy* item) const = 0;

    // Structure. These join the caller's undo step, and a moved item keeps its matrix. An item that can't be moved
    // stays where it was.

    /// Each gives `kItemLockedError` for a container whose position is locked, and `kFailure` when the item is that
    /// container or holds it. The parent of `child` must be a flex container; `container` can be anything.
    virtual ErrorCode InsertAfterChild(const IHierarchy* child, const IVoUnknown* item) const = 0;
    virtual ErrorCode InsertBeforeChild(const IHierarchy* child, const IVoUnknown* item) const = 0;
    /// `index` counts the children without the item, and may be `IHierarchy::kAtTheEnd`.
    virtual ErrorCode InsertAtIndex(const IHierarchy* container, const IVoUnknown* item, int32_t index) const = 0;

    /// Makes the item the last sibling of its root flex container. `kFailure` for a root and outside flex trees.
    virtual ErrorCode MoveOutOfFlexContainer(const IHierarchy* item) const = 0;

    /// The same for dragged items, which keep their places on the page. Listed containers stop filling. A placed
    /// graphic alone stays in its frame.
    virtual void RemoveItemsFromFlexObjects(const UIDList& items) const = 0;

    /// For children of one flex container. The group takes the place of the earliest, and is selected.
    virtual ErrorCode GroupItems(const UIDList& items) const = 0;
    /// For the child of a flex container. The members take its place, and are selected.
    virtual ErrorCode UngroupItems(const UIDRef& group) const = 0;
    /// Dissolves a container, and gives its former children.
    virtual UIDList UngroupAndGetChildren(const UIDRef& container) const = 0;

    /// Rewrites the `IFlexChildOrderList` of the container and of those nested in it.
    virtual void RecordChildOrder(const UIDRef& container) const = 0;

    /// Appends, depth first, the children of the container and of those nested in it that are no containers.
    virtual void CollectLeafItems(const IVoUnknown* container, UIDList* leaves) const = 0;

    // Creating and dropping

    /// An empty container with the built-in record, in one undo step. `bounds` are on the pasteboard. Gives no item
    /// for empty bounds, and after a failure.
    virtual UIDRef CreateFlexLayoutObject(const UIDRef& parent, const VoRect& bounds) const = 0;

    /// Nothing in a document without object styles.
    virtual void ApplyRootObjectStyle(const UIDList& items) const = 0;

    /// The lines as they are seen, whatever the order of the children: from the top down and from left to right, or
    /// for columns from left to right and from the top down. None for an item that can't be a container.
    virtual std::vector<FlexRow> GetChildrenInPositionOrder(const UIDRef& container) const = 0;

    /// Moves all of the items, or none, to the place nearest to a point of the pasteboard, in one undo step. The
    /// container's lock does not count.
    virtual ErrorCode AddItemsToFlexObject(const UIDRef& container, const UIDList& items, VoPoint dropPoint) const = 0;

    /// Moves the items, if any, to the nearest place in the nearest row, and gives the band that marks it; empty for
    /// an unknown direction. Point and band are in the container's inner coordinates. Stops at the first failure.
    virtual ErrorOr<VoRect> InsertItemsAtDropPosition(const std::vector<FlexRow>& rows, VoPoint dropPoint,
                                                      const FlexContainerAttrs& attributes,
                                                      const UIDList& items) const = 0;

    // Conflicts. A nil container is reported, and makes a check fail with `kFlexNullObject`.

    /// The sides on which a container with these modes would hug while a child fills.
    virtual ErrorOr<FlexSides> CheckForFillModeConflicts(const IHierarchy* container, FlexSizeMode widthMode,
                                                         FlexSizeMode heightMode,
                                                         const PlannedFlexModes& planned = {}) const = 0;

    /// Whether a container with these settings would wrap while a child fills across the main axis.
    virtual ErrorOr<bool> CheckForCrossDirectionWrapConflict(const IHierarchy* container, FlexDirection direction,
                                                             FlexWrap wrap,
                                                             const PlannedFlexModes& planned = {}) const = 0;

    /// The resolutions store records directly, so the caller must be inside a command.
    virtual void ResolveConflictsBySettingChildrenFixed(const IHierarchy* container, FlexSides sides) const = 0;
    virtual void ResolveConflictsBySettingParentFixed(const IHierarchy* container, FlexSides sides) const = 0;
    virtual void ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(const IHierarchy* container,
                                                                          FlexDirection direction) const = 0;
    virtual void ResolveWrapConflictByDisablingWrap(const IHierarchy* container) const = 0;

    /// Resolves by changing children, in the container and those nested in it. Nothing for nil or any other item.
    virtual void ResolveConflictsInTree(const IHierarchy* container) const = 0;

    /// Through the facade, makes flex content hug on the sides where its text sizes it, and fixed on the others.
    virtual ErrorCode SyncContentSizeModesWithAutoSize(const IVoUnknown* item, AutoSizeKind autoSize) const = 0;

    // Queries

    struct InnerContentBounds {
        VoRect bounds{};
        bool isFromFrame = false;
    };

    /// What a frame's stroke and insets leave of its stroke bounds, in inner coordinates. Any other item gives its
    /// stroke bounds.
    virtual InnerContentBounds ComputeInnerContentBoundsInOuterStrokeSpace(const IVoUnknown* pageItem) const = 0;

    /// Whether the item is, or lies in, a flex container that `IFlexLayoutYogaUtils::IsTransformed`. False for nil.
    virtual bool IsInTransformedFlexContainer(const IVoUnknown* item) const = 0;

    /// The same for any item of the layout selection; false when there is no such selection.
    virtual bool SelectionHasTransformedFlexItem() const = 0;

    /// Of the layout selection too, and false when there is none. A lock is that of the position.
    virtual bool IsSelectedFlexContainerLocked() const = 0;
    virtual bool SelectionContainsLockedItem() const = 0;
    virtual bool IsSelectionEmptyOrSingleFlexContainer() const = 0;

    /// Whether they are two or more children of one flex container.
    virtual bool CanItemsBeGrouped(const UIDList& items) const = 0;
    virtual bool IsChildOfFlexContainer(const UIDRef& item) const = 0;

    /// Whether the item is a flex container at any depth inside another.
    virtual bool IsNestedFlexContainer(const UIDRef& item) const = 0;

    /// Whether one of the items is a text frame at any depth in a flex tree.
    virtual bool HasTextFrameInFlexContainer(const UIDList& items) const = 0;

    /// Whether one of `others` is in the item's flex tree. False for nil, and for an item in none.
    virtual bool SharesRootFlexContainer(const IHierarchy* item, const UIDList& others) const = 0;
};
