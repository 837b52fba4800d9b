#pragma once

#include "host/database/UIDList.h"
#include "host/geometry/VoRect.h"
#include "host/selection/Click.h"
#include "host/selection/SelectionIDs.h"

/// What the user's tool selects.
enum class PathSelectionMode : int16_t { kWholeItems = 0, kPathPoints = 1 };

/// The state of the layout views.
class IPathSelectionModeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHSELECTIONMODEUTILS;

    virtual PathSelectionMode GetSelectionMode() const = 0;
    virtual void SetSelectionMode(PathSelectionMode mode) = 0;

    /// The layout view in one of a document's windows; nil for a window that shows something else.
    virtual InterfacePtr<IVoUnknown> QueryLayoutView(const IVoUnknown* presentation) const = 0;
    /// The view that the user works in, or nil.
    virtual InterfacePtr<IVoUnknown> QueryCurrentLayoutView() const = 0;

    /// The spreads that a view can scroll to, beginning with the nearest to an area of the pasteboard.
    virtual UIDList GetSpreadsNear(const IVoUnknown* layout, const VoRect& area) const = 0;

    /// What the class `test` finds under a selecting click, among the items and their descendants. Both lists go from
    /// front to back.
    virtual UIDList HitTestItems(const Click& click, ClassID test, const UIDList& items) = 0;
};
