#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/selection/SelectionIDs.h"

class IShape;
class UIDList;
struct VoMatrix;

/// A utility of a host that has windows.
class ISelectionHitUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISELECTIONHITUTILS;

    /// Whether extra handles would crowd the item, when `toDevice` carries it to the screen.
    virtual bool IsTooSmallForHandles(const IShape* item, const VoMatrix& toDevice) const = 0;

    /// Tells a view that the items have been arranged anew.
    virtual void NoteItemsLaidOut(IVoUnknown& view, const UIDList& items) = 0;
};
