#pragma once

#include <string>

#include "host/objectmodel/IVoUnknown.h"
#include "host/session/SessionIDs.h"

/// A utility that a host whose classes have no names lacks.
class IClassNameUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICLASSNAMEUTILS;

    virtual std::string GetClassName(ClassID classID) const = 0;
};
