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
inline constexpr ScriptID p_By = "by  "_id;
inline constexpr ScriptID p_CodeBoxD = "BoxD"_id;  ///< The dimensions of a resize.
inline constexpr ScriptID p_CodeRPer = "rPer"_id;  ///< Whether a resize treats each item on its own.
inline constexpr ScriptID p_CodeSeeR = "seeR"_id;  ///< The ruler flag of a location.
inline constexpr ScriptID p_CodeZpnt = "zpnt"_id;  ///< The origin of a transformation or a resize.
inline constexpr ScriptID p_Given = "givn"_id;     ///< Which fitting to apply.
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

// Resize methods: equal to, plus, multiplied by, keeping the area, keeping the sum.
inline constexpr ScriptID en_ResizeMethodE = "HowE"_id;
inline constexpr ScriptID en_ResizeMethodP = "HowP"_id;
inline constexpr ScriptID en_ResizeMethodM = "HowM"_id;
inline constexpr ScriptID en_ResizeMethodA = "HowA"_id;
inline constexpr ScriptID en_ResizeMethodS = "HowS"_id;

// Resize constraints: keep the value, keep the proportions, and the tall, wide and inverse proportions.
inline constexpr ScriptID en_ConstraintKepV = "KepV"_id;
inline constexpr ScriptID en_ConstraintKepP = "KepP"_id;
inline constexpr ScriptID en_ConstraintTalP = "TalP"_id;
inline constexpr ScriptID en_ConstraintWidP = "WidP"_id;
inline constexpr ScriptID en_ConstraintInvP = "InvP"_id;

// Fittings.
inline constexpr ScriptID en_FrameToContent = "ftoc"_id;
inline constexpr ScriptID en_ContentToFrame = "ctof"_id;
inline constexpr ScriptID en_ContentToFrameProportionally = "conp"_id;
inline constexpr ScriptID en_FillProportionally = "filp"_id;
inline constexpr ScriptID en_CenterContent = "cenc"_id;
