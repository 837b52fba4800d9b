/*
 * Declares the commands that align and distribute items and those that set their options, with the
 * data each command carries. It also adds the suite to the layout selection and three settings to
 * the session workspace, two bosses that are extended here and not defined.
 */
#include "host/document/DocumentIDs.h"
#include "host/selection/SelectionIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/align/AlignIDs.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

// A plain UID under an interface of its own, shared by the align and distribute commands.
constexpr InterfaceRow kKeyObject{IID_IALIGNKEYOBJECTDATA, "UIDData"_impl};
// Both offset commands carry this row; they differ in their value, a real for the offset and a
// bool for its state.
constexpr InterfaceRow kOffsetRecord{IID_IDISTRIBUTESPACEFLAGDATA, "DistributeSpaceFlagData"_impl};

const BossTable kAlignBosses{
    CommandBoss(kAlignCmdBoss, kAlignCmdImpl, {kIntData, kBoolData, kKeyObject}),
    CommandBoss(kDistributeCmdBoss, kDistributeCmdImpl,
                {
                    kIntData,
                    kBoolData,
                    kKeyObject,
                    {IID_IDISTRIBUTESPACINGDATA, "DistributeSpacingData"_impl},
                    {IID_IDISTRIBUTEUSESPACINGDATA, "DistributeUseSpacingData"_impl},
                }),
    CommandBoss(kSetAlignTypeCmdBoss, kAlignTypeCmdImpl, {kIntData}),
    CommandBoss(kSetDistributeOffsetCmdBoss, kSetDistributeOffsetCmdImpl, {kRealData, kOffsetRecord}),
    CommandBoss(kSetDistributeOffsetStateCmdBoss, kSetDistributeOffsetStateCmdImpl, {kBoolData, kOffsetRecord}),

    AddTo(kLayoutSelectionBoss, {{IID_IALIGNANDDISTRIBUTESUITE, kAlignAndDistributeSuiteLayoutCSBImpl}}),
    AddTo(kSessionWorkspaceBoss,
          {
              {IID_IACTIONIDDATA, kAlignSettingsImpl},
              {IID_IDISTRIBUTEOFFSETDATA, kDistributeOffsetDataImpl},
              {IID_IDISTRIBUTESPACEOFFSETDATA, kDistributeSpaceOffsetDataImpl},
          }),
};
