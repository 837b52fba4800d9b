#pragma once

#include "host/objectmodel/IDType.h"

/// IPathTransformData: where a new path goes, and under which matrix.
inline constexpr VoIID IID_IPATHTRANSFORMDATA{0x6201};
/// IPathSelectionData: the selected points that a command works on.
inline constexpr VoIID IID_IPATHSELECTIONDATA{0x816};
inline constexpr VoIID IID_IPATHOPERATIONUTILS{0x620B};
inline constexpr VoIID IID_IPATHSCRIPTUTILS{0x620D};  ///< IPathScriptUtils: finds the path item behind a script object.
inline constexpr VoIID IID_ICHANGESHAPECMDDATA{0x620E};
inline constexpr VoIID IID_ILIVESHAPEUTILS{0x6E49};  ///< ILiveShapeUtils: live corners and their handles.
/// IDocumentPathActionUtils: runs the document's path action.
inline constexpr VoIID IID_IDOCUMENTPATHACTIONUTILS{0x18503};
inline constexpr VoIID IID_IDOCUMENTPATHACTION{0x18505};  ///< IDocumentPathAction: the state and items of that action.

inline constexpr ClassID kSetPathGeometryCmdBoss{0x6214};
inline constexpr ClassID kClosePathCmdBoss{0x6218};        ///< Closes the path whose index is its IIntData.
inline constexpr ClassID kReplacePathsCmdBoss{0x621A};     ///< Replaces all paths by those of its IPathGeometry.
inline constexpr ClassID kReversePathCmdBoss{0x621C};      ///< Reverses the path whose index is its IIntData.
inline constexpr ClassID kPrepareOpenPathCmdBoss{0x620E};  ///< Readies a new item for a copied run of segments.
inline constexpr ClassID kMakeCompoundPathCmdBoss{0x621D};
inline constexpr ClassID kReleaseCompoundPathCmdBoss{0x6220};
inline constexpr ClassID kTransformPathPointsCmdBoss{0x6240};
inline constexpr ClassID kChangeShapeCmdBoss{0x6242};
inline constexpr ClassID kPathfinderCmdBoss{0x6256};
