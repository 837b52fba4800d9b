#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

class IHierarchy;

class IFlexLayoutUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTUTILS;

    /// The outermost enabled flex container among the item and its ancestors. Nil when there is none, and for nil.
    virtual InterfacePtr<IHierarchy> QueryRootFlexContainer(const IHierarchy* item) const = 0;
};
