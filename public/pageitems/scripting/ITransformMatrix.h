#pragma once

#include "host/geometry/VoMatrix.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/scripting/PageItemScriptingIDs.h"

/// On a script's matrix object: its value, at first the identity. It is neither saved nor undone.
class ITransformMatrix : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMMATRIX;

    virtual VoMatrix GetMatrix() const = 0;
    virtual void SetMatrix(const VoMatrix& matrix) = 0;
};
