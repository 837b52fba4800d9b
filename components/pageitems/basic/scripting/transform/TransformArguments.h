#pragma once

#include "host/geometry/ResizeValue.h"
#include "host/geometry/TransformOrigin.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"

// The forms in which scripts give spaces, locations and sizes from version 5.0 on. Nothing means an invalid value.

/// The value's type, but `s_enumeration` for an integer that equals one of the codes of these forms.
ScriptData::Type ClassifyScriptValue(const ScriptData& value);

std::optional<Transform::CoordinateSpace> ParseSpace(const ScriptData& value, const RequestContext& = {});

struct SpaceAndBoundsKind {
    Transform::CoordinateSpace space;
    Geometry::BoundsKind kind = Geometry::BoundsKind::kStroke;
};

/// Either code, or a list of both in any order. A value of another type leaves the defaults.
std::optional<SpaceAndBoundsKind> ParseSpaceAndBoundsKind(const ScriptData& value, SpaceAndBoundsKind defaults);

/// With `place` for an anchor or [u, v]:
///
///     anchor, [place, kind], [place, kind, space]    a place in each item's bounds
///     [x, y], [[x, y]], [[x, y], space]              a point: on the pasteboard, inner, or in that space
///     [[x, y], place], and then kind, or both        on the ruler of the page under that place
///     [[x, y], n]                                    on the ruler of the spread's page n
std::optional<Transform::TransformOrigin> ParseTransformOrigin(const ScriptData& value, bool rulerFlag);

/// [width, height] or [width, height, space], of which one dimension may be a constraint. For the methods that
/// reshape: [ratio], [width, height] or [constraint].
std::optional<Geometry::ResizeValue> ParseResizeValue(const ScriptData& value, Geometry::ResizeMethod method);

/// The required `p_In`.
std::optional<SpaceAndBoundsKind> ReadSpaceAndBoundsKind(ScriptCall& call, const Transform::CoordinateSpace& byDefault);

/// A required location, with the ruler flag of `p_CodeSeeR`.
std::optional<Transform::TransformOrigin> ReadLocation(ScriptCall& call, ScriptID parameter);
