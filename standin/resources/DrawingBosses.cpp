/*
 * Adds drawing support to the session, utilities, spline and image bosses, and declares the
 * recording ports.
 */
#include "drawing/RecordingPort.h"
#include "host/items/ItemIDs.h"
#include "objectmodel/BossTable.h"

// The two item shapes take the place of the CShape row that splines and images inherit from
// kPageItemBoss.
const BossTable kDrawingBosses{
    AddTo(kSessionBoss, {{IID_IDRWEVTDISPATCHER, "DrwEvtDispatcher"_impl}}),
    AddTo(kUtilsBoss, {{IID_IPORTDRAWINGUTILS, "PortDrawingUtils"_impl}}),
    AddTo(kSplineItemBoss, {{IID_ISHAPE, "CGraphicFrameShape"_impl}, {IID_ICONTENTDRAWING, "PathOutline"_impl}}),
    AddTo(kImageItemBoss, {{IID_ISHAPE, "PlacedGraphicShape"_impl}}),
    Boss(kRecordingPortBoss, {{IID_IGRAPHICSPORT, "RecordingPort"_impl}, {IID_IVIEWPORT, "RecordingViewPort"_impl}}),
    Boss(kScreenRecordingPortBoss, kRecordingPortBoss, {{IID_ISCREENPORT, "RecordingScreenPort"_impl}}),
};
