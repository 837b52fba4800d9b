/*
 * Declares a boss for a path geometry alone, without hierarchy, transform or shape.
 */
#include "host/geometry/GeometryIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/paths/PageItemPathIDs.h"

const BossTable kGeometryBosses{
    Boss(kStandalonePathGeometryBoss, {{IID_IPATHGEOMETRY, kPathGeometry2Impl}}),
};
