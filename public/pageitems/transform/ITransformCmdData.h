#pragma once

#include "host/geometry/TransformOrigin.h"
#include "host/geometry/TransformValue.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/transform/TransformIDs.h"
#include "pageitems/transform/TransformModes.h"

/// The transformation that `kTransformPageItemsCmdBoss` applies to each of its items. It starts as no change.
class ITransformCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORMCMDDATA;

    virtual void Set(const Transform::CoordinateSpace& space, const Transform::TransformOrigin& origin,
                     const Transform::TransformValue& value, ScalingMode scaling) = 0;

    /// Replaces the value alone.
    virtual void SetTransformMatrix(const Transform::TransformValue& value) = 0;

    virtual const Transform::CoordinateSpace& GetCoordinateSpace() const = 0;
    virtual const Transform::TransformOrigin& GetTransformOrigin() const = 0;
    virtual const Transform::TransformValue& GetTransformMatrix() const = 0;

    /// The value's explicit content, or else that of its matrix.
    virtual MatrixContent GetMatrixContent() const = 0;

    /// Never `kByPreference`: the first call reads the preference, and its answer stands.
    virtual ScalingMode GetRedefineScaling() const = 0;
};
