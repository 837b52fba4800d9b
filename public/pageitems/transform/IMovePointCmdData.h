#pragma once

#include "host/geometry/PointSelector.h"
#include "host/geometry/VoPoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/transform/TransformIDs.h"

/// For the commands of other modules that move a point of a path. At first neither selector names one.
class IMovePointCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMOVEPOINTCMDDATA;

    virtual void Set(const PointSelector& first, VoPoint point) = 0;
    virtual const PointSelector& GetFirstSelector() const = 0;
    virtual VoPoint GetPoint() const = 0;
    virtual void SetSecondSelector(const PointSelector& second) = 0;
    virtual const PointSelector& GetSecondSelector() const = 0;
};
