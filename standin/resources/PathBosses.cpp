/*
 * Binds the path utilities, the polygon converters and the path commands to their implementations.
 * Each command row names the data interfaces its caller can fill before the command runs, and
 * kPrepareOpenPathCmdBoss is listed with none of its own.
 */
#include "host/geometry/GeometryIDs.h"
#include "host/items/ItemIDs.h"
#include "host/paths/PathIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/paths/PageItemPathIDs.h"

// Groups and images share one converter, kRectToPolygonImpl. The set and replace commands both
// carry their paths in kPathGeometryImpl, so a change to that implementation reaches both. The
// commands with kIntData share a row type, not a meaning.
const BossTable kPathBosses{
    AddTo(kUtilsBoss,
          {
              {IID_IPATHUTILS, kPathUtilsImpl},
              {IID_IPATHINFOUTILS, kPathInfoUtilsImpl},
              {IID_IPATHPOINTUTILS, kPathPointUtilsImpl},
              {IID_IPATHOPERATIONUTILS, "PathOperationUtils"_impl},
          }),
    AddTo(kGroupItemBoss, {{IID_IPOLYGONCONVERTER, kRectToPolygonImpl}}),
    AddTo(kImageItemBoss, {{IID_IPOLYGONCONVERTER, kRectToPolygonImpl}}),
    CommandBoss(kSetPathGeometryCmdBoss, "SetPathGeometryCmd"_impl,
                {{IID_IPATHGEOMETRY, kPathGeometryImpl}, {IID_IPATHTRANSFORMDATA, "PathTransformData"_impl}}),
    CommandBoss(kPrepareOpenPathCmdBoss, "PrepareOpenPathCmd"_impl),
    CommandBoss(kClosePathCmdBoss, "ClosePathCmd"_impl, {kIntData}),
    CommandBoss(kReversePathCmdBoss, "ReversePathCmd"_impl, {kIntData}),
    CommandBoss(kReplacePathsCmdBoss, "ReplacePathsCmd"_impl, {{IID_IPATHGEOMETRY, kPathGeometryImpl}}),
    CommandBoss(kChangeShapeCmdBoss, "ChangeShapeCmd"_impl, {{IID_ICHANGESHAPECMDDATA, "ChangeShapeCmdData"_impl}}),
    CommandBoss(kPathfinderCmdBoss, "PathfinderCmd"_impl, {kIntData}),
    CommandBoss(kMakeCompoundPathCmdBoss, "MakeCompoundPathCmd"_impl, {kBoolData}),
    CommandBoss(kReleaseCompoundPathCmdBoss, "ReleaseCompoundPathCmd"_impl, {{IID_IBOUNDSDATA, "BoundsData"_impl}}),
};
