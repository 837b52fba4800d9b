#pragma once

#include "pageitems/basic/scripting/support/TableScriptProvider.h"

/// The transform interface of scripting version 5.0, which speaks of coordinate spaces and matrices.
class PageItemScript50Provider final : public TableScriptProvider<> {
public:
    explicit PageItemScript50Provider(IVoUnknown* boss);

    // In PageItemScript50ProviderMatrices.cpp
    static ErrorCode Transform(ScriptCall& call);
    static ErrorCode TransformValuesOf(ScriptCall& call);
    static ErrorCode ClearTransformations(ScriptCall& call);
    static ErrorCode RedefineScalingTo(ScriptCall& call);

    // In PageItemScript50ProviderBounds.cpp
    static ErrorCode Resize(ScriptCall& call);
    static ErrorCode SetBounds(ScriptCall& call);
    static ErrorCode ResolveBoundsPoints(ScriptCall& call);
    static ErrorCode ResolveItemLocations(ScriptCall& call);

    // In PageItemScript50ProviderShape.cpp
    static ErrorCode GetFlipState(ScriptCall& call);
    static ErrorCode PutFlipState(ScriptCall& call);
    static ErrorCode ConvertShape(ScriptCall& call);
};
