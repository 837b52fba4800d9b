#pragma once

#include "host/database/UIDList.h"
#include "host/selection/SelectionIDs.h"

class PathSelectionList;

enum class SelectionAction : int32_t { kReplace = 0, kAdd = 1 };

/// On a layout selection: changes its target, then tells the suites' extensions once. None of it makes an undo step.
class ILayoutSelection : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTSELECTION;

    /// Ends any other kind of selection. Replacing also empties the path selection.
    virtual void Select(const UIDList& items, SelectionAction action) = 0;
    virtual void Deselect(const UIDList& items) = 0;
    virtual void SetKeyObject(const UIDRef& key) = 0;
};

/// The same for the path selection. It leaves the selected items as they are.
class IPathPointSelection : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHPOINTSELECTION;

    /// Whole items: in place of what was selected, or in addition.
    virtual void SelectItems(const UIDList& items) = 0;
    virtual void AddItems(const UIDList& items) = 0;

    virtual void SelectPathPoints(const PathSelectionList& components, SelectionAction action) = 0;
};

/// On the abstract selection.
class ILayoutSelectionSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILAYOUTSELECTIONSUITE;

    /// Makes the items the whole selection, and their document the active one.
    virtual void SelectPageItems(const UIDList& items) = 0;
};
