#pragma once

#include "host/geometry/ResizeValue.h"
#include "host/geometry/TransformOrigin.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/resize/ResizeIDs.h"

enum class ResizeFlags : int32_t {
    /// The items keep their sizes, and are spread over their resized union. Inner spaces have no such union: where
    /// one is used, each item is resized all the same.
    kAsGroup = 0,
    kIndividually = 1,
};

/// The resize that `kResizeItemsCmdBoss` applies to its items. It starts as no change.
class IResizeItemsCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IRESIZEITEMSCMDDATA;

    /// The items' bounds of `kind` are boxed in `space`, and scaled along its axes.
    virtual void Set(const Transform::CoordinateSpace& space, Geometry::BoundsKind kind,
                     const Transform::TransformOrigin& origin, const Geometry::ResizeValue& value,
                     ResizeFlags flags) = 0;

    virtual const Transform::CoordinateSpace& GetCoordinateSpace() const = 0;
    virtual Geometry::BoundsKind GetBoundsKind() const = 0;
    virtual const Transform::TransformOrigin& GetTransformOrigin() const = 0;
    virtual const Geometry::ResizeValue& GetResizeValue() const = 0;
    virtual ResizeFlags GetFlags() const = 0;
};
