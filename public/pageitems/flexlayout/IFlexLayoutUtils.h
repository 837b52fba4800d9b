#pragma once

#include "host/geometry/VoRect.h"
#include "host/objectmodel/InterfacePtr.h"
#include "host/values/ErrorOr.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

class IHierarchy;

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
};
