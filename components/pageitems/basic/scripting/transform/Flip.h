/*
 * Holds a mirroring as one switch per axis, made from script codes and turned into a scale.
 */
#pragma once

#include "host/geometry/TransformValue.h"
#include "host/scripting/CodeTable.h"
#include "pageitems/scripting/ScriptIDs.h"

/// Which axes are mirrored.
struct Flip {
    bool horizontal = false;
    bool vertical = false;

    constexpr bool IsNone() const { return !horizontal && !vertical; }
    // A horizontal flip alone gives `ScaleBy(-1, 1)`; an empty one gives `ScaleBy(1, 1)`, which
    // changes nothing.
    constexpr Transform::TransformValue Mirror() const {
        return Transform::TransformValue::ScaleBy(horizontal ? -1 : 1, vertical ? -1 : 1);
    }

    /// The flip that leads from this state to `wanted`.
    constexpr Flip Towards(Flip wanted) const { return {horizontal != wanted.horizontal, vertical != wanted.vertical}; }

    bool operator==(const Flip&) const = default;
};

// Two codes stand for both axes, so the code cannot be told from the value.
inline constexpr CodeTable<Flip> kFlipCodes{
    {en_None, {}},
    {en_Horizontal, {.horizontal = true}},
    {en_Vertical, {.vertical = true}},
    {en_HorizontalAndVertical, {true, true}},
    {en_CodeHzVl, {true, true}},
};
