/*
 * Adds session-wide services, workspace preferences and a few utilities to classes that other
 * tables extend as well. kSessionBoss also receives rows in PlacingBosses.cpp, SelectionBosses.cpp
 * and StructureBosses.cpp, so look there too before giving it another interface.
 */
#include "host/drawing/DrawingIDs.h"
#include "host/selection/SelectionIDs.h"
#include "host/session/SessionIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/fitting/FittingIDs.h"
#include "session/SessionFacilities.h"

// "MeasurementPrefs" is bound on both kWorkspaceBoss and kSessionWorkspaceBoss, so a change to
// that implementation touches both. The facilities row takes its interface ID from
// SessionFacilities itself, which ties this row to that class's header. The transform preferences
// command carries its new values in its own data interface, apart from the "TransformSessionPrefs"
// row on the session workspace.
const BossTable kSessionBosses{
    AddTo(kSessionBoss,
          {
              {SessionFacilities::kIID, "SessionFacilities"_impl},
              {IID_IUSAGELOGGER, "UsageLogger"_impl},
              {IID_ISCRIPTINGSTATE, "SessionScriptingState"_impl},
              {IID_ISESSIONKIND, "SessionKindData"_impl},
              {IID_ILOCKOVERRIDE, "LockOverride"_impl},
              {IID_ITRANSFORMUSAGERECORDER, "TransformUsageRecorder"_impl},
              {IID_IPRIVATECONTENTAWAREFITMANAGER, kPrivateContentAwareFitManagerImpl},
              {IID_IASSETLIBRARYSERVICE, "AssetLibraryService"_impl},
              {IID_IASSETLIBRARYREQUESTS, "AssetLibraryRequests"_impl},
              {IID_IUNITREGISTRY, "UnitRegistry"_impl},
              {IID_INUMBERFORMAT, "NumberFormat"_impl},
          }),
    AddTo(kWorkspaceBoss, {{IID_IMEASUREMENTPREFS, "MeasurementPrefs"_impl}}),
    AddTo(kSessionWorkspaceBoss, {{IID_ITRANSFORMSESSIONPREFS, "TransformSessionPrefs"_impl},
                                  {IID_IDEFAULTREFPOINTPOSITION, "DefaultRefPointPosition"_impl},
                                  {IID_IAUTOLAYOUTADJUSTPREFS, "AutoLayoutAdjustPrefs"_impl},
                                  {IID_ICONTENTAWAREFITPREFS, "ContentAwareFitPrefs"_impl},
                                  {IID_IMEASUREMENTPREFS, "MeasurementPrefs"_impl}}),
    AddTo(kUtilsBoss, {{IID_IPANELUTILS, "PanelUtils"_impl}, {IID_IIMAGEEXPORTUTILS, "ImageExporter"_impl}}),
    CommandBoss(kSetTransformPrefsCmdBoss, "SetTransformPrefsCmd"_impl,
                {{IID_ITRANSFORMPREFSCMDDATA, "TransformPrefsCmdData"_impl}}),
};
