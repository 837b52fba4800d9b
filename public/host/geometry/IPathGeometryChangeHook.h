#pragma once

#include "host/geometry/GeometryIDs.h"
#include "host/objectmodel/IVoUnknown.h"

/// Carried beside `IPathGeometry` by an object that derives something from its paths.
class IPathGeometryChangeHook : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHGEOMETRYCHANGEHOOK;

    /// The paths are still as they were.
    virtual void PathsWillChange() = 0;
};
