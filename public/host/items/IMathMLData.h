#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// On a placed SVG.
class IMathMLData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMATHMLDATA;

    /// Whether it shows a formula.
    virtual bool IsMathML() const = 0;
};
