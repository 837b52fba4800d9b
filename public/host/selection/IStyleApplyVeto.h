#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/selection/SelectionIDs.h"

/// On a layout selection, under `IID_ISTYLEAPPLYVETO` or `IID_ISECONDSTYLEAPPLYVETO`: the host's reasons not to
/// apply an object style to the selected items now.
class IStyleApplyVeto : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEAPPLYVETO;

    virtual bool VetoesStyleApply() const = 0;
};
