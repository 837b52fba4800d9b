#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

class IHierarchy;

class IFlexLayoutYogaUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTYOGAUTILS;

    /// Places and sizes everything in a root flex container, through commands that join the open undo step. Does
    /// nothing while layout updates are suspended, or while a pass is under way.
    virtual void RunFlexLayout(IHierarchy* container) const = 0;

    /// Whether the item's own matrix rotates, skews or scales it by 0.01 or more. False for nil.
    virtual bool IsTransformed(const IHierarchy* item) const = 0;
};
