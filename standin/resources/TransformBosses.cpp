/*
 * Registers the commands that transform page items and path points, with the utilities around
 * them. Both transform commands carry the same transform and bounds data; the one for items adds a
 * bounds checker, and the one for points adds the path selection. Translating and setting matrices
 * have smaller data interfaces of their own.
 */
#include "host/document/DocumentIDs.h"
#include "host/geometry/GeometryIDs.h"
#include "host/notify/NotifyIDs.h"
#include "host/paths/PathIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"
#include "pageitems/transform/TransformIDs.h"

// The sentinel command has no data rows, so it carries no input. The transform-again responder is
// registered for created and for opened documents, since a document can enter the session either
// way.
const BossTable kTransformBosses{
    AddTo(kUtilsBoss,
          {
              {IID_IBOUNDSUTILS, kBoundsUtilsImpl},
              {IID_ISTANDOFFUTILS, kStandOffUtilsImpl},
              {IID_ITRANSFORMFACADE, kTransformFacadeImpl},
              {IID_IVALIDATEGEOMETRYUTILS, kValidateGeometryUtilsImpl},
          }),
    CommandBoss(kTransformPageItemsCmdBoss, kTransformPageItemsCmdImpl,
                {
                    {IID_ITRANSFORMCMDDATA, kTransformCmdDataImpl},
                    {IID_IBOUNDSDATA, "BoundsData"_impl},
                    {IID_ICOMMANDCHECKER, kTransformCmdBoundsCheckerImpl},
                }),
    CommandBoss(kTransformPathPointsCmdBoss, "TransformPathPointsCmd"_impl,
                {
                    {IID_ITRANSFORMCMDDATA, kTransformCmdDataImpl},
                    {IID_IBOUNDSDATA, "BoundsData"_impl},
                    {IID_IPATHSELECTIONDATA, "PathSelectionData"_impl},
                }),
    CommandBoss(kTranslatePageItemsCmdBoss, kTranslatePageItemsCmdImpl,
                {{IID_ITRANSLATECMDDATA, kTranslateCmdDataImpl}}),
    CommandBoss(kSetVoMatrixCmdBoss, kSetVoMatrixCmdImpl, {{IID_IVOMATRIXLISTDATA, kVoMatrixListDataImpl}}),
    CommandBoss(kTransformAgainSentinelCmdBoss, kTransformAgainSentinelCmdImpl),
    ServiceBoss(kTransformAgainDocResponderBoss, {kDocumentCreatedService, kDocumentOpenedService},
                {{IID_IRESPONDER, kTransformAgainDocResponderImpl}}),
};
