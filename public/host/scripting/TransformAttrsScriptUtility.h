#pragma once

#include "host/scripting/GraphicAttrScriptUtility.h"

/// Serves the attributes that prescribe a place and a size. It knows their units, limits and codes, and applies each
/// put at once.
class TransformAttrsScriptUtility : private GraphicAttrScriptUtility {
public:
    using GraphicAttrScriptUtility::GraphicAttrScriptUtility;

    ErrorCode AccessUnitAttribute(ScriptID property, ClassID attribute);
    ErrorCode AccessEnumAttribute(ScriptID property, ClassID attribute);

private:
    ErrorCode ApplyUnlessFailed(ErrorCode result);
};
