#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/SelectionIDs.h"

/// The state of the layout views.
class IPathSelectionModeUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHSELECTIONMODEUTILS;

    /// The layout view in one of a document's windows; nil for a window that shows something else.
    virtual InterfacePtr<IVoUnknown> QueryLayoutView(const IVoUnknown* presentation) const = 0;
};
