#pragma once

#include "host/scripting/GraphicAttrScriptUtility.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"

inline constexpr RealLimits kCornerRadiusLimits{0, 800, -1};

/// Adds the attributes that have rules of their own to the host's utility. Each access gets or puts, as the request
/// says.
class PageItemAttrScriptUtility : public GraphicAttrScriptUtility {
public:
    PageItemAttrScriptUtility(IScript* target, IScriptRequestData& request);

    ErrorCode AccessTint(ScriptID property, ClassID attribute);
    ErrorCode AccessLineEnd(ScriptID property, ClassID attribute);
    ErrorCode AccessCornerOption(ScriptID property, ClassID attribute);

    /// Both read the first corner. Older scripts write all four, newer ones the first only.
    ErrorCode AccessAllCornerOptions(ScriptID property, ClassID firstCorner);
    ErrorCode AccessAllCornerRadii(ScriptID property, ClassID firstCorner);

    ErrorCode AccessGradientAttribute(ScriptID property, ClassID attribute);

    ErrorCode AccessStrokeWeight(ScriptID property, ClassID attribute);
    ErrorCode AccessStrokeType(ScriptID property, ClassID attribute);
    ErrorCode AccessStrokeAlignment(ScriptID property, ClassID attribute);
    ErrorCode AccessDashes(ScriptID property, ClassID attribute);

private:
    ScriptCall CallFor(ScriptID property) const { return {property, Request(), Target()}; }

    /// An attribute whose value is the class of one of a service's providers, or none.
    ErrorCode AccessClassEnum(ScriptID property, ClassID attribute, ServiceID service);

    /// Takes back the collected value when the script gives "nothing", and says so.
    bool RemoveIfNothing(const ScriptCall& call, ClassID attribute);

    /// For a value that depends on another: applies what is collected when the request also puts that one.
    ErrorCode ApplyIfAlsoPut(ScriptID property);

    UIDList ItemsTaking(ClassID attribute) const;
    ErrorOr<AttributeValue> Read(ClassID attribute) const;

    /// Whether the first item's value is to be left out, because a style enables the attribute with that value.
    bool IsGivenByComparedStyle(ClassID attribute) const;
    bool IsGivenByOwnStyle(ClassID attribute) const;

    ErrorCode UpdateDefaultStroke(VoReal weight, UID newStroke);
    bool NeedsStrokeColor(const ScriptCall& call) const;
    ErrorCode PutStrokeType(ScriptID property, ClassID attribute);
    ErrorCode PutDashes(ScriptCall& call, ClassID attribute, DashPattern dashes);

    bool fillApplied_ = false;
    bool strokeApplied_ = false;
};
