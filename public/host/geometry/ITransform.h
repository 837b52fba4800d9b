#pragma once

#include "host/geometry/GeometryIDs.h"
#include "host/geometry/VoMatrix.h"
#include "host/objectmodel/IVoUnknown.h"

/// Where an item sits in its parent. For the way to any ancestor, see "host/geometry/Spaces.h".
class ITransform : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSFORM;

    virtual VoMatrix GetInnerToParentMatrix() const = 0;

    /// Takes any matrix, a singular one too. It is undoable, and invalidates the caches of the item and its ancestors.
    virtual void SetInnerToParentMatrix(const VoMatrix& matrix) = 0;

    /// A mirrored item has a negative vertical scale.
    VoReal GetItemScaleX() const { return GetInnerToParentMatrix().GetXScale(); }
    VoReal GetItemScaleY() const { return GetInnerToParentMatrix().GetYScale(); }

    /// Applies a change in inner coordinates, such as a delta of `ComputeInnerDeltas`.
    void PreConcat(const VoMatrix& delta) { SetInnerToParentMatrix(delta * GetInnerToParentMatrix()); }

    /// These three act in the parent's coordinates.
    void TranslateItem(VoPoint offset) { SetInnerToParentMatrix(GetInnerToParentMatrix().Translate(offset)); }
    void TranslateItemTo(VoPoint to) { SetInnerToParentMatrix(GetInnerToParentMatrix().TranslateTo(to.x, to.y)); }
    void ScaleItem(VoReal x, VoReal y, VoPoint origin = {}) {
        SetInnerToParentMatrix(GetInnerToParentMatrix() * VoMatrix::Scaling(x, y).About(origin));
    }
};
