#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/selection/SelectionIDs.h"

/// The document, view and selection in use.
class IActiveContext : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IACTIVECONTEXT;

    /// A setting that applies in this context, or nil. With `inherited`, that of the session serves if need be.
    virtual InterfacePtr<IVoUnknown> QuerySetting(VoIID iid, bool inherited) const = 0;
};
