#pragma once

#include <optional>

#include "host/paths/PathSelectionList.h"
#include "host/selection/IPathSelectionModeUtils.h"

struct SelectedComponent {
    UIDRef item;
    PointSelector component;
    bool operator==(const SelectedComponent&) const = default;
};

/// On a layout selection: the selected anchors and segments. An item is either fully selected, which counts for all
/// its components, or partly. The first change fixes the database; another one is reported, and gives `kFailure`, false
/// or nothing.
///
/// Changing it tells no suite: select through `IPathPointSelection`.
class IPathSelection : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHSELECTION;

    /// The mode is that of `IPathSelectionModeUtils`.
    virtual void SetSelectionMode(PathSelectionMode mode) = 0;
    virtual PathSelectionMode GetSelectionMode() const = 0;

    /// An anchor brings both its segments along.
    virtual ErrorCode AddToSelection(const PathSelectionList& components) = 0;
    /// Skips items without a path.
    virtual ErrorCode SelectItemsFully(const UIDList& items) = 0;
    virtual ErrorCode SetSelection(const PathSelectionList& components) = 0;
    virtual ErrorCode SetItemsFully(const UIDList& items) = 0;

    /// A segment takes its anchors along, and an anchor those of its segments whose other end is not selected.
    virtual ErrorCode DeselectComponent(const UIDRef& item, const PointSelector& component) = 0;
    virtual ErrorCode DeselectComponentsOfItem(const UIDRef& item, const std::vector<PointSelector>& components) = 0;
    virtual ErrorCode DeselectComponentsOfItems(const PathSelectionList& components) = 0;
    virtual ErrorCode DeselectItems(const UIDList& items) = 0;
    virtual ErrorCode Clear() = 0;

    virtual bool IsEmpty() const = 0;
    virtual bool IsItemSelected(const UIDRef& item) const = 0;
    virtual bool IsComponentSelected(const UIDRef& item, const PointSelector& component) const = 0;
    virtual int32_t CountItems() const = 0;
    virtual UIDList GetItemList() const = 0;
    virtual int32_t CountSelectedComponents(const UIDRef& item) const = 0;

    /// Both write out the components of fully selected items. The list is valid until the selection changes.
    virtual std::vector<PointSelector> GetSelectedComponents(const UIDRef& item) = 0;
    virtual const PathSelectionList& GetPathSelectionList() = 0;

    /// Also true, and the item becomes fully selected, when all its components were selected one by one.
    virtual bool CheckFullySelected(const UIDRef& item) = 0;
    /// Whether all anchors of the path are selected.
    virtual bool IsPathSelected(const UIDRef& item, int32_t path) const = 0;

    /// The one selected anchor, when nothing but its own segments is selected with it.
    virtual std::optional<SelectedComponent> GetSingleSelectedAnchor() const = 0;
    virtual std::optional<SelectedComponent> GetSingleSelectedSegment() const = 0;
    /// The anchor at which two segments meet, when they are all that is selected.
    virtual std::optional<SelectedComponent> GetAnchorBetweenSelectedSegments() const = 0;

    virtual bool IsFullySelected(const UIDRef& item) const = 0;
};
