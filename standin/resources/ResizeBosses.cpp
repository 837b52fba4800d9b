/*
 * Binds the resize and bounds commands, together with the geometry facade, page columns and layout
 * adjustment setting that belong to the same area.
 */
#include "host/document/DocumentIDs.h"
#include "host/geometry/GeometryIDs.h"
#include "host/paths/PathIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"
#include "pageitems/resize/ResizeIDs.h"

// The first two commands pair their own data with the same bounds implementation, and each has its
// own checker under IID_ICOMMANDCHECKER. Only kSetBoundingBoxCmdBoss also carries
// kDynamicCmdState. kSetGraphicBoundsCmdBoss takes a plain rectangle and lists no checker.
const BossTable kResizeBosses{
    AddTo(kUtilsBoss, {{IID_IGEOMETRYFACADE, kGeometryFacadeImpl}, {IID_ILIVESHAPEUTILS, "LiveShapeRecorder"_impl}}),
    AddTo(kPageBoss, {{IID_IPAGECOLUMNS, "PageColumns"_impl}}),
    AddTo(kDocumentWorkspaceBoss, {{IID_ILAYOUTADJUSTMENTPREFS, "StoredBoolData"_impl}}),

    CommandBoss(kResizeItemsCmdBoss, kResizeItemsCmdImpl,
                {
                    {IID_IRESIZEITEMSCMDDATA, kResizeItemsCmdDataImpl},
                    {IID_IBOUNDSDATA, "BoundsData"_impl},
                    {IID_ICOMMANDCHECKER, kResizeBoundsCheckerImpl},
                }),
    CommandBoss(kSetBoundingBoxCmdBoss, kSetBoundingBoxCmdImpl,
                {
                    {IID_ISETBOUNDINGBOXCMDDATA, kSetBoundingBoxCmdDataImpl},
                    {IID_IBOUNDSDATA, "BoundsData"_impl},
                    {IID_ICOMMANDCHECKER, kSetBoundingBoxCheckerImpl},
                    kDynamicCmdState,
                }),
    CommandBoss(kSetGraphicBoundsCmdBoss, kSetGraphicBoundsCmdImpl, {{IID_IRECTDATA, "RectData"_impl}}),
};
