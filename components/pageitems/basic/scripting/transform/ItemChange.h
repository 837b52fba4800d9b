#pragma once

#include "host/values/ErrorOr.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/transform/ITransformFacade.h"

// Angles and percentages, as the providers of all scripting versions read and answer them. Where a present angle or
// scale is needed, stand-offs alone give `kScriptMissingDataError`.

/// A transformation that a script asks for, apart from its origin.
struct ItemChange {
    Transform::CoordinateSpace space;
    Transform::TransformValue value;
    TransformMask mask;  ///< What the items must allow.

    bool IsAllowedFor(const UIDList& items) const;

    /// `origin` is on the pasteboard, whatever the space.
    ErrorCode ApplyTo(const UIDList& items, VoPoint origin) const;
};

/// The rotation that scripts call `degrees`, which is counterclockwise.
inline Transform::TransformValue ScriptRotation(VoReal degrees) {
    return Transform::TransformValue::RotateBy(-degrees);
}

/// Answers `p_RotationAngle`, `p_ShearAngle`, `p_HorizontalScale`, `p_VerticalScale` or one of their absolute twins.
ErrorCode GetAngleOrScale(ScriptCall& call);

/// What a put of one of these eight asks for.
ErrorOr<ItemChange> ReadNewAngleOrScale(ScriptCall& call);

/// What `m_Rotate`, `m_Shear` or `m_Resize` asks for. An omitted axis keeps the scale of the first item.
ErrorOr<ItemChange> ReadRotateShearOrScale(ScriptCall& call, const UIDList& items);
