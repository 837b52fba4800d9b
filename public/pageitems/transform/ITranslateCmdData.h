#pragma once

#include "host/geometry/TransformOrigin.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/transform/TransformIDs.h"

/// `kTranslatePageItemsCmdBoss` unlocks its items and moves them all by the offset between two locations of the first.
class ITranslateCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRANSLATECMDDATA;

    /// Both start as (0, 0) of the spread.
    struct Locations {
        Transform::TransformOrigin from{.coordinateSpace = Transform::CoordinateSpace::Spread()};
        Transform::TransformOrigin to = from;
    };

    virtual void Set(const Transform::TransformOrigin& from, const Transform::TransformOrigin& to) = 0;
    virtual const Locations& Get() const = 0;
};
