#pragma once

#include "host/scripting/ScriptingIDs.h"

// Methods.
inline constexpr ScriptID m_Fit = "fitc"_id;
inline constexpr ScriptID m_Resize = "scal"_id;
inline constexpr ScriptID m_Transform = "xfrm"_id;

// The tags of recorded requests, by the method that replays them.
inline constexpr RequestTag kFitRequestTag{0x2C5F};
inline constexpr RequestTag kResizeRequestTag{0x2C4F};
inline constexpr RequestTag kTransformRequestTag{0x2C66};

// Properties and parameters.
inline constexpr ScriptID p_CodeSeeR = "seeR"_id;  ///< The ruler flag of a location.
inline constexpr ScriptID p_CodeZpnt = "zpnt"_id;  ///< The origin of a transformation or a resize.
inline constexpr ScriptID p_In = "in  "_id;
inline constexpr ScriptID p_MatrixTo = "mxto"_id;  ///< The components that a matrix replaces.
inline constexpr ScriptID p_TransformMatrixObject = "1xfm"_id;

// Coordinate spaces.
inline constexpr ScriptID en_PasteboardCoordinates = "xypb"_id;
inline constexpr ScriptID en_ParentCoordinates = "xypa"_id;
inline constexpr ScriptID en_InnerCoordinates = "xyin"_id;
inline constexpr ScriptID en_SpreadCoordinates = "xysp"_id;
inline constexpr ScriptID en_PageCoordinates = "xypg"_id;

// Bounds kinds.
inline constexpr ScriptID en_GeometricBoundsKind = "ink0"_id;
inline constexpr ScriptID en_VisibleBoundsKind = "ink1"_id;
