#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"

/// A setting of an `IActiveContext`: two switches of the host's transform tools, which the module only passes on.
class ITransformOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMOPTIONS;

    virtual bool GetFlagA() const = 0;
    virtual bool GetFlagB() const = 0;
};
