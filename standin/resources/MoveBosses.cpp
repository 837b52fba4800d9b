/*
 * Sets up the bosses behind moving and scaling page items, and adds ruler, coordinate and
 * thumbnail interfaces to the workspace, spread and utilities bosses. The commands find their
 * arguments in data interfaces on their own boss, so these have to be filled before a command
 * runs. kUtilsBoss takes rows from three of the four tables, under a different interface ID each
 * time.
 */
#include "host/attributes/AttributeIDs.h"
#include "host/document/DocumentIDs.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/GeometryIDs.h"
#include "host/items/ItemIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"
#include "pageitems/transform/TransformIDs.h"

// The relative move keeps a checker on the command boss itself, next to the move data and the
// bounds, so the checker can reach both through the object it sits on.
const BossTable kMoveBosses{
    CommandBoss(kMoveAbsoluteCmdBoss, kMoveAbsoluteCmdImpl, {{IID_IPOINTLISTDATA, kPointListDataImpl}}),
    CommandBoss(kMoveRelativeCmdBoss, kMoveRelativeCmdImpl,
                {
                    {IID_IMOVERELATIVECMDDATA, kMoveRelativeCmdDataImpl},
                    {IID_IBOUNDSDATA, "BoundsData"_impl},
                    {IID_ICOMMANDCHECKER, kMoveBoundsCheckerImpl},
                    kBoolData,
                    kDynamicCmdState,
                }),
    Boss("MovePointData"_class, {{IID_IMOVEPOINTCMDDATA, kMovePointCmdDataImpl}}),
    Boss(kTransformAttrsOptionsDataBoss, {{IID_ITRANSFORMATTRSOPTIONSDATA, kTransformAttrsOptionsDataImpl}}),
};

// IID_ISCALEOBJECT has kScaleTransformImpl behind it on an image and kScaleSplineImpl on a spline
// or a group, so a caller can ask any of these for the same interface without knowing its kind.
const BossTable kScalingBosses{
    CommandBoss(kRedefineScalingCmdBoss, kRedefineScalingCmdImpl, {{IID_ISCALEOBJECTCMDDATA, kScaleObjectCmdDataImpl}}),
    AddTo(kImageItemBoss, {{IID_ISCALEOBJECT, kScaleTransformImpl}}),
    AddTo(kSplineItemBoss, {{IID_ISCALEOBJECT, kScaleSplineImpl}}),
    // A group passes a scale on to its members just as a frame does to its content.
    AddTo(kGroupItemBoss, {{IID_ISCALEOBJECT, kScaleSplineImpl}}),
    AddTo(kUtilsBoss, {{IID_IXPUTILS, "XPUtils"_impl}, {IID_IEFFECTSCALINGUTILS, "EffectScalingRecorder"_impl}}),
};

const BossTable kRulerBosses{
    AddTo(kWorkspaceBoss,
          {{IID_ICOORDINATEPREFS, "CoordinatePrefs"_impl}, {IID_IRULERZEROPOINT, "RulerZeroPoint"_impl}}),
    AddTo(kSpreadBoss, {{IID_IBINDINGINDEX, "BindingIndex"_impl}}),
    AddTo(kUtilsBoss, {{IID_ITRANSFORMUPDATEUTILS, kTransformUpdateUtilsImpl}}),
};

const BossTable kThumbnailBosses{
    AddTo(kWorkspaceBoss, {{IID_ITHUMBNAILPREFS, "StoredBoolData"_impl}}),
    AddTo(kUtilsBoss, {{IID_IITEMTHUMBNAILFACADE, kItemThumbnailFacadeImpl}}),
};
