#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

/// On an item that can be arranged by flexible layout.
class IFlexLayoutContentAttributes : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXLAYOUTCONTENTATTRIBUTES;

    /// Whether it is.
    virtual bool IsFlexLayoutContent() const = 0;
};
