#pragma once

#include "host/drawing/IGraphicsPort.h"
#include "host/objectmodel/InterfacePtr.h"

/// On the session, in a host that has windows.
class INonMarkingPortProvider : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INONMARKINGPORTPROVIDER;

    /// A port on which nothing leaves a mark. Its boss carries an `IViewPort`.
    virtual InterfacePtr<IGraphicsPort> QueryPort() const = 0;
};
