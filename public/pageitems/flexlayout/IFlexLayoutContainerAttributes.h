#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// On an item that can arrange its children by flexible layout.
class IFlexLayoutContainerAttributes : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTCONTAINERATTRIBUTES;

    /// Whether it does.
    virtual bool IsEnabled() const = 0;
};
