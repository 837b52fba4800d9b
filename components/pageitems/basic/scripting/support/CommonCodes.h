/*
 * Pairs script codes with the geometry values that they stand for. A `CodeTable` is also a form,
 * so `ScriptCall` can read a parameter through one, while `AnswerCode` looks up the code for a
 * value; a row serves both directions. A value without a row cannot be answered to a script and
 * ends in `kFailure`.
 */
#pragma once

#include "host/geometry/BoundsKind.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/MatrixContent.h"
#include "host/geometry/ResizeValue.h"
#include "host/scripting/CodeTable.h"
#include "pageitems/scripting/AnchorCodes.h"
#include "pageitems/scripting/ScriptIDs.h"

inline constexpr CodeTable<Transform::CoordinateSpace::Kind> kSpaceCodes{
    {en_PasteboardCoordinates, Transform::CoordinateSpace::Kind::kPasteboard},
    {en_ParentCoordinates, Transform::CoordinateSpace::Kind::kParent},
    {en_InnerCoordinates, Transform::CoordinateSpace::Kind::kInner},
    {en_SpreadCoordinates, Transform::CoordinateSpace::Kind::kSpread},
    {en_PageCoordinates, Transform::CoordinateSpace::Kind::kPage},
};

inline constexpr CodeTable<Geometry::BoundsKind> kBoundsKindCodes{
    {en_VisibleBoundsKind, Geometry::BoundsKind::kStroke},
    {en_GeometricBoundsKind, Geometry::BoundsKind::kPath},
};

/* The codes here are property IDs, unlike the enumerators in the other tables. */
inline constexpr CodeTable<MatrixContent> kComponentCodes{
    {p_Grow, MatrixContent::kScale},
    {p_Slant, MatrixContent::kSkew},
    {p_Spin, MatrixContent::kRotation},
    {p_Slip, MatrixContent::kTranslation},
};

/* Go by the pairs and not by the last letters: P is `kAdd`, while keeping the perimeter is S. */
inline constexpr CodeTable<Geometry::ResizeMethod> kResizeMethodCodes{
    {en_ResizeMethodE, Geometry::ResizeMethod::kSet},
    {en_ResizeMethodP, Geometry::ResizeMethod::kAdd},
    {en_ResizeMethodM, Geometry::ResizeMethod::kMultiply},
    {en_ResizeMethodA, Geometry::ResizeMethod::kReshapeKeepingArea},
    {en_ResizeMethodS, Geometry::ResizeMethod::kReshapeKeepingPerimeter},
};

/* All rows have the same types, so a swapped pair would still compile. */
inline constexpr CodeTable<Geometry::ResizeConstraint> kResizeConstraintCodes{
    {en_ConstraintKepV, Geometry::ResizeConstraint::kIgnoreCurrentProportions},
    {en_ConstraintKepP, Geometry::ResizeConstraint::kKeepCurrentProportions},
    {en_ConstraintTalP, Geometry::ResizeConstraint::kMakeTallAspect},
    {en_ConstraintWidP, Geometry::ResizeConstraint::kMakeWideAspect},
    {en_ConstraintInvP, Geometry::ResizeConstraint::kInvertAspect},
};
