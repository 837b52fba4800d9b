/*
 * Adds the automation manager to the session and recorded transform actions to the utilities, and
 * defines bosses for recorded actions and script request data.
 */
#include "host/automation/AutomationIDs.h"
#include "objectmodel/BossTable.h"

const BossTable kAutomationBosses{
    AddTo(kSessionBoss, {{IID_IAUTOMATIONMANAGER, "AutomationManager"_impl}}),
    AddTo(kUtilsBoss, {{IID_IRECORDEDTRANSFORMACTIONS, "RecordedTransformActions"_impl}}),
    Boss(kRecordedActionBoss, {{IID_IRECORDEDACTION, "RecordedAction"_impl}}),
    Boss(kScriptRequestDataBoss, {{IID_ISCRIPTREQUESTDATA, "ScriptRequestData"_impl}}),
};
