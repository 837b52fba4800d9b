#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/selection/SelectionIDs.h"

class IFlexLayoutContainerAttributes;
class IFlexLayoutContentAttributes;

/// On a layout selection: the flexible layout settings of the selected items, for a style to take.
class IFlexLayoutSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTSUITE;

    /// Whether a selected item is an enabled flex container.
    virtual bool HasContainerAttributes() const = 0;
    /// Gives `target` the record of the first such item; false, and nothing changed, without one.
    virtual bool GetContainerAttributes(IFlexLayoutContainerAttributes& target) const = 0;

    /// Whether a selected item is flex content.
    virtual bool HasContentAttributes() const = 0;
    /// Gives `target` the record of the first such item; false, and nothing changed, without one.
    virtual bool GetContentAttributes(IFlexLayoutContentAttributes& target) const = 0;
};
