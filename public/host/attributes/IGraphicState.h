#pragma once

#include "host/attributes/AttributeIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// Beside the graphic defaults: the paint that the user's tools hold.
class IGraphicState : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGRAPHICSTATE;

    /// `kInvalidUID` unless strokes are painted with a swatch of this class, such as `kColorSwatchBoss`.
    virtual UID GetStrokeSwatch(ClassID swatchClass) const = 0;
};
