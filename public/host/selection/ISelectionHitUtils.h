#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/Click.h"
#include "host/selection/SelectionIDs.h"

class IGeometry;
class IShape;
class UIDList;
struct VoMatrix;

/// A utility of a host that has windows.
class ISelectionHitUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISELECTIONHITUTILS;

    /// Whether extra handles would crowd the item, when `toDevice` carries it to the screen.
    virtual bool IsTooSmallForHandles(const IShape* item, const VoMatrix& toDevice) const = 0;

    /// The item that the click reaches after `item`, going inwards. Nil, or `item` itself, when there is no other.
    virtual InterfacePtr<IGeometry> QueryNextHitItem(const Click& click, const IGeometry* item) const = 0;

    /// The host's own test of an item, which decides between the two kinds of selection marks.
    virtual bool TestItemGeometry(const IGeometry& item) const = 0;

    /// Tells a view that the items have been arranged anew.
    virtual void NoteItemsLaidOut(IVoUnknown& view, const UIDList& items) = 0;
};
