#pragma once

#include "host/geometry/IBoundsData.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/transform/ITransformCmdData.h"
#include "pageitems/transform/ITransformFacade.h"
#include "support/GeometryMatchers.h"
#include "support/TextFixture.h"

class TransformFixture : public TextFixture {
protected:
    using Space = Transform::CoordinateSpace;
    using Origin = Transform::TransformOrigin;
    using Value = Transform::TransformValue;

    static constexpr Space kPasteboard = Space::Pasteboard();
    static constexpr Origin kCenter = Origin::CenterOfPathBounds();

    /// The facade's transformation on the pasteboard, about each item's centre.
    ErrorCode Apply(const UIDList& items, const Value& value) const {
        return facade->TransformItems(items, kPasteboard, kCenter, value);
    }

    const Utils<Facade::ITransformFacade> facade;
};
