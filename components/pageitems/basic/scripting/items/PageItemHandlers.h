/*
 * Declares the handlers that the tables of `PageItemScriptProvider` point to. All share one
 * signature, since a table row stores them as plain functions: the `ScriptCall` brings the target
 * and the parameters, and takes the answer. Several handlers stand in more than one row and have
 * only the call to tell them which property or method was asked for.
 */
#pragma once

#include "pageitems/basic/scripting/support/ScriptCall.h"

/// The properties and methods of `PageItemScriptProvider`, by the file that holds them. Each works on one item.
namespace PageItemHandlers {

// ItemGeometry.cpp
ErrorCode GetBounds(ScriptCall& call);
ErrorCode PutBounds(ScriptCall& call);
// Serves the four absolute scale and angle properties. The pair with `OnPasteboard` in the name
// serves the four without that prefix.
ErrorCode PutAngleOrScale(ScriptCall& call);
ErrorCode GetAngleOrScaleOnPasteboard(ScriptCall& call);
ErrorCode PutAngleOrScaleOnPasteboard(ScriptCall& call);
// Stands in the rows for rotate, resize and shear.
ErrorCode TransformByMethod(ScriptCall& call);
ErrorCode RedefineScaling(ScriptCall& call);
ErrorCode MovePageItem(ScriptCall& call);
ErrorCode FitPageItem(ScriptCall& call);

// ItemState.cpp
ErrorCode GetLocalDisplaySetting(ScriptCall& call);
ErrorCode PutLocalDisplaySetting(ScriptCall& call);
ErrorCode GetItemLayer(ScriptCall& call);
ErrorCode PutItemLayer(ScriptCall& call);
ErrorCode GetLocked(ScriptCall& call);
ErrorCode PutLocked(ScriptCall& call);

// ItemContent.cpp
ErrorCode GetImageInfo(ScriptCall& call);
ErrorCode GetUseSVGAs(ScriptCall& call);
ErrorCode PutUseSVGAs(ScriptCall& call);
ErrorCode ApplyTextFrameAction(ScriptCall& call);

// ItemCreation.cpp. The call's object is the parent.
ErrorCode CreatePageItem(ScriptCall& call);

// ItemDuplication.cpp
ErrorCode DuplicatePageItem(ScriptCall& call);

// ItemStructure.cpp
ErrorCode GetItemAbove(ScriptCall& call);
ErrorCode GetItemBelow(ScriptCall& call);
ErrorCode DeletePageItem(ScriptCall& call);
// Stands in four rows, one for each direction of stacking.
ErrorCode Restack(ScriptCall& call);
ErrorCode Ungroup(ScriptCall& call);
ErrorCode UnlinkPageItem(ScriptCall& call);

// ItemPaths.cpp
ErrorCode PathfinderMethod(ScriptCall& call);
ErrorCode MakeCompoundPath(ScriptCall& call);
ErrorCode ReleaseCompoundPath(ScriptCall& call);

// ItemMathML.cpp
ErrorCode GetIsMathMLObject(ScriptCall& call);
ErrorCode PutIsMathMLObject(ScriptCall& call);
ErrorCode GetMathMLFlag(ScriptCall& call);
ErrorCode PutMathMLFlag(ScriptCall& call);
ErrorCode GetMathMLSource(ScriptCall& call);
ErrorCode PutMathMLSource(ScriptCall& call);
ErrorCode CreateMathML(ScriptCall& call);
ErrorCode MathMLGlobalRequest(ScriptCall& call);
ErrorCode MathMLItemRequest(ScriptCall& call);
// Registered under two method IDs, so a change here reaches both.
ErrorCode GetMathMLSessionString(ScriptCall& call);

}  // namespace PageItemHandlers
